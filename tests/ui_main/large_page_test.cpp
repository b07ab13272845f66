// Pages too large for the view's own layout: a notice, and the page handed to the browser.

#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>

#include "core/render/browser_copy.h"
#include "core/render/view_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

const QString kNotice = QStringLiteral("Strona jest zbyt du\u017Ca");

// A page of `cells` table cells, filled with words to `bytes` in all; ASCII, so that its
// size is the file's.
std::string Page(std::size_t cells, std::size_t bytes) {
    std::string page = "<html><body><p>Poczatek</p><table><tr>";
    for (std::size_t i = 0; i < cells; ++i)
        page += "<td>1</td>";
    page += "</tr></table><p>";
    const std::string end = "</p></body></html>";
    while (page.size() + end.size() < bytes)
        page += page.size() % 8 == 0 ? ' ' : 'a';
    return page + end;
}

class LargePageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                     Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
    }

    // Opens the notebook entry as the cook's click on it does.
    void OpenEntry(const QString& name) {
        OpenNotebookTab();
        auto* list = Find<QListWidget>("ListBox1");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
    }

    // The href of the shown page's only link.
    QString OnlyLink() const {
        QStringList hrefs;
        const QTextDocument* page = Find<PageView>("WebBrowser1")->document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    hrefs << it.fragment().charFormat().anchorHref();
        EXPECT_EQ(hrefs.size(), 1) << hrefs.join(u' ').toStdString();
        return hrefs.value(0);
    }

    // The notice is shown and its link hands the browser a copy of `file` that carries the
    // policy (no script, nothing loaded from outside), `file` itself left as it was.
    void ExpectNoticeOpening(const std::filesystem::path& file) {
        EXPECT_TRUE(PageText().startsWith(kNotice)) << PageText().left(200).toStdString();
        const std::string before = TempFolder::Read(file);
        ClickLink(OnlyLink());
        ASSERT_EQ(desktop->urls.size(), 1u);
        const std::filesystem::path copy = window->katalog().BrowserCopyFile();
        EXPECT_EQ(desktop->urls[0].toLocalFile().toStdString(), copy.string());
        const std::string handed = TempFolder::Read(copy);
        EXPECT_NE(handed.find(BrowserPolicyMeta()), std::string::npos);
        EXPECT_GT(handed.size(), before.size());
        EXPECT_EQ(TempFolder::Read(file), before);
        EXPECT_TRUE(desktop->Errors().empty());
    }
};

// An entry over one limit, and what the notice says of it.
struct OverLimit {
    const char* name;
    std::string page;
    const char* reason;
};

void PrintTo(const OverLimit& limit, std::ostream* out) {
    *out << limit.name;
}

class EntryOverALimitTest : public LargePageTest, public testing::WithParamInterface<OverLimit> {};

TEST_P(EntryOverALimitTest, IsNotLaidOutAndOpensInTheBrowser) {
    WriteFile("notes/Wpis", GetParam().page);
    Start();
    OpenEntry("Wpis");
    EXPECT_TRUE(PageText().contains(QString::fromUtf8(GetParam().reason)))
        << PageText().toStdString();
    ExpectNoticeOpening(Path("notes/Wpis"));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EntryOverALimitTest,
    testing::Values(OverLimit{"Bytes", Page(0, std::size_t{5} << 20), "Strona ma 5,0 MB"},
                    OverLimit{"Cells", Page(kMaxViewCells + 1, 0), "komórek tabeli"},
                    // Each half under its limit alone, one byte over together.
                    OverLimit{"CellsAndText",
                              Page(kMaxViewCells / 2,
                                   kMaxViewBytes - kMaxViewCells / 2 * kViewBytesPerCell + 1),
                              "komórek tabeli"},
                    OverLimit{"Word", "<p>" + std::string(kMaxViewWord + 1, 'a') + "</p>",
                              "słowo długości"}),
    [](const testing::TestParamInfo<OverLimit>& info) { return info.param.name; });

TEST_F(LargePageTest, EntryAtTheLimitIsShown) {
    // Half the limit in cells, the rest in text.
    const std::size_t cells = kMaxViewCells / 2;
    WriteFile("notes/Na granicy", Page(cells, kMaxViewBytes - cells * kViewBytesPerCell));
    Start();
    OpenEntry("Na granicy");
    EXPECT_TRUE(PageText().startsWith("Poczatek")) << PageText().left(200).toStdString();
    EXPECT_FALSE(PageText().contains(kNotice));
}

TEST_F(LargePageTest, RecipeWithTooManyIngredientLinesShowsTheNoticeForItsPage) {
    std::string lines;
    for (std::size_t i = 0; i < kMaxViewCells / 3 + 1; ++i)
        lines += Ingredient("kapusta", "1", "szklanka");
    WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                 Recipe("Bigos", "4", Category("Obiady") + lines) + "</przepisy>");
    Start();
    ExpectNoticeOpening(window->katalog().PageFile());
}

} // namespace
} // namespace solvarin::test
