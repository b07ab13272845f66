// The page view: local pages as Windows-1250 HTML, resources only from beside the page.

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <fstream>
#include <gtest/gtest.h>

#include "core/text/text.h"
#include "ui/main/page_view.h"

namespace solvarin {
namespace {

class PageViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root / "notes");
        Write("outside.css", "p {}");
        Write("notes/style.css", "h1 { color: #803000; }");
        Write("notes/Żurek", "<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                             "href=\"style.css\"></head><body><h1>Żurek</h1>"
                             "<a href=\"inne\">dalej</a> <a href=\"#dol\">dół</a></body></html>");
        Write("notes/inne", "<html><body>Inna strona</body></html>");
        view.SetBeforeNavigate([this](const QString& address, bool& cancel) {
            addresses << address;
            cancel = cancelAll;
        });
    }

    void Write(const std::string& relative, const std::string& utf8) {
        std::ofstream(root / relative, std::ios::binary) << Utf8ToCp1250(utf8);
    }

    // The address the hook sees for a file below the folder.
    QString PathText(const std::string& relative) const {
        return QString::fromStdString((root / relative).string());
    }

    QTemporaryDir dir;
    std::filesystem::path root;
    PageView view;
    QStringList addresses;
    bool cancelAll = false;
};

TEST_F(PageViewTest, FileWithoutExtensionIsShownAsWindows1250Html) {
    view.Navigate(root / "notes/Żurek");
    EXPECT_EQ(addresses, QStringList({PathText("notes/Żurek")}));
    EXPECT_TRUE(view.toPlainText().startsWith("Żurek"));
    EXPECT_EQ(view.CurrentFile(), root / "notes/Żurek");
}

TEST_F(PageViewTest, CancelledNavigationShowsNothingNew) {
    cancelAll = true;
    view.Navigate(root / "notes/Żurek");
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_TRUE(view.CurrentFile().empty());
}

TEST_F(PageViewTest, LinksResolveBesideThePageThroughTheHook) {
    view.Navigate(root / "notes/Żurek");
    emit view.anchorClicked(QUrl("inne"));
    EXPECT_EQ(addresses.back(), PathText("notes/inne"));
    EXPECT_EQ(view.CurrentFile(), root / "notes/inne");
    EXPECT_TRUE(view.toPlainText().contains("Inna strona"));
}

TEST_F(PageViewTest, ResourcesComeOnlyFromThePagesFolder) {
    view.Navigate(root / "notes/Żurek");
    EXPECT_EQ(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).toString(),
              "h1 { color: #803000; }");
    EXPECT_TRUE(view.loadResource(QTextDocument::StyleSheetResource, QUrl("../outside.css"))
                    .toByteArray()
                    .isEmpty());
    EXPECT_TRUE(view.loadResource(QTextDocument::StyleSheetResource,
                                  QUrl::fromLocalFile(PathText("outside.css")))
                    .toByteArray()
                    .isEmpty());
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl("https://example.org/a.png"))
                     .isValid());
}

TEST_F(PageViewTest, TheDocumentReadsNoFileTheViewRefuses) {
    // Qt's document would read a refused local file itself (a page's <img src="/dev/zero">
    // without end): the view answers every local name, with no bytes where it refuses.
    view.Navigate(root / "notes/Żurek");
    const auto resource = [&](int type, const QUrl& name) {
        return view.document()->resource(type, name).toByteArray();
    };
    EXPECT_EQ(resource(QTextDocument::StyleSheetResource, QUrl("style.css")),
              "h1 { color: #803000; }");
    EXPECT_EQ(
        resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(PathText("outside.css"))),
        "");
    EXPECT_EQ(resource(QTextDocument::ImageResource, QUrl::fromLocalFile("/etc/hostname")), "");
    EXPECT_EQ(resource(QTextDocument::ImageResource, QUrl("/etc/hostname")), "");
}

TEST_F(PageViewTest, FolderWhoseNameIsNoTextKeepsItsPagesLinksAndResources) {
    // "łód" in Windows-1250 bytes: no QString holds this name.
    const std::filesystem::path folder = root / "prog-\xB3\xF3"
                                                "d";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "strona", std::ios::binary)
        << "<html><body><p>Pierwsza</p><a href=\"druga\">dalej</a></body></html>";
    std::ofstream(folder / "druga", std::ios::binary) << "<html><body>Druga strona</body></html>";
    std::ofstream(folder / "style.css", std::ios::binary) << "p { color: red; }";
    view.Navigate(folder / "strona");
    EXPECT_TRUE(view.toPlainText().startsWith("Pierwsza"));
    EXPECT_EQ(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).toString(),
              "p { color: red; }");
    emit view.anchorClicked(QUrl("druga"));
    EXPECT_EQ(view.CurrentFile(), folder / "druga");
    EXPECT_TRUE(view.toPlainText().contains("Druga strona"));
    // QTemporaryDir cannot see this name to remove it.
    std::filesystem::remove_all(folder);
}

TEST_F(PageViewTest, SamePageAgainKeepsItsPlaceAndAChangedOneStartsAtTheTop) {
    std::string longPage = "<html><body>";
    for (int i = 0; i < 300; ++i)
        longPage += "<p>wiersz " + std::to_string(i) + "</p>";
    Write("notes/długa", longPage + "</body></html>");
    view.resize(300, 200);
    view.show();
    view.Navigate(root / "notes/długa");
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();

    view.Navigate(root / "notes/długa");
    EXPECT_EQ(bar->value(), place);

    Write("notes/długa", longPage + "<p>koniec</p></body></html>");
    view.Navigate(root / "notes/długa");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(view.toPlainText().endsWith("koniec"));
}

TEST_F(PageViewTest, MissingFileShowsAPolishNotice) {
    view.Navigate(root / "notes/brak");
    EXPECT_TRUE(view.toPlainText().startsWith("Nie można wyświetlić strony"));
}

} // namespace
} // namespace solvarin
