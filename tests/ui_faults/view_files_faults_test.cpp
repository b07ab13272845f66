// What a recipe page names beside itself: the window opens no file outside its shown folders
// and no FIFO anywhere, on screen or on paper, however the page names it.

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QToolButton>

#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

struct NamedFile {
    const char* behaviour;
    const char* fifo;   // below the program folder
    const char* markup; // in the recipe's description; "{root}" stands for the program folder
};

// Outside: poza/ is none of the folders the view shows (data/, notes/ and the page's folder).
const NamedFile kNamedFiles[] = {
    {"a picture outside the folders by its path", "poza/obraz.png",
     "<img src='{root}/poza/obraz.png'>"},
    {"a picture outside the folders by a file address", "poza/adres.png",
     "<img src='file://{root}/poza/adres.png'>"},
    {"a picture outside the folders by dot-dot", "poza/wyzej.png", "<img src='../poza/wyzej.png'>"},
    {"a FIFO inside the data folder by its path", "data/kolejka.png",
     "<img src='{root}/data/kolejka.png'>"},
    {"a FIFO inside the data folder beside the page", "data/obok.png", "<img src='obok.png'>"},
    {"a style sheet outside the folders", "poza/styl.css",
     "<link rel='stylesheet' href='{root}/poza/styl.css'>"},
};

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;") : std::string(1, c);
    return out;
}

class ViewFilesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::filesystem::create_directory(Path("poza"));
    }

    // One recipe per named file, "Przypadek 1", "Przypadek 2", ..., each showing its markup.
    void WriteRecipes() {
        std::string recipes;
        int n = 0;
        for (const NamedFile& c : kNamedFiles) {
            std::string markup = c.markup;
            const std::string marker = "{root}";
            for (std::size_t at = markup.find(marker); at != std::string::npos;
                 at = markup.find(marker))
                markup.replace(at, marker.size(), root.string());
            recipes +=
                Recipe("Przypadek " + std::to_string(++n), "4",
                       Category("Obiady") + "<opis>Przed " + XmlEscaped(markup) + " po.</opis>");
        }
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") + recipes + "</przepisy>");
    }

    // Lays the shown page out, as painting it would: that is when pictures are loaded.
    void LayOut() { Find<PageView>("WebBrowser1")->document()->documentLayout()->documentSize(); }
};

TEST_F(ViewFilesTest, NoFileOutsideTheFoldersAndNoFifoIsOpenedForThePage) {
    std::vector<std::unique_ptr<FifoWatch>> watches;
    for (const NamedFile& c : kNamedFiles)
        watches.push_back(std::make_unique<FifoWatch>(Path(c.fifo)));
    WriteRecipes();
    Start();
    SelectCategory("Obiady");
    for (std::size_t i = 0; i < std::size(kNamedFiles); ++i) {
        SelectRecipe(QStringLiteral("Przypadek %1").arg(i + 1));
        LayOut();
        EXPECT_TRUE(PageText().contains(u"Przed")) << kNamedFiles[i].behaviour;
        EXPECT_FALSE(watches[i]->Waited()) << kNamedFiles[i].behaviour;
    }
}

TEST_F(ViewFilesTest, ThePrintedCopyOpensNoFileTheViewRefuses) {
    WriteRecipes();
    Start();
    SelectCategory("Obiady");
    SelectRecipe("Przypadek 1");
    LayOut();
    // Made only now, so that only the copy laid out for the printer could wait on it.
    FifoWatch watch(Path(kNamedFiles[0].fifo));
    Find<QToolButton>("SpeedButton4")->click();
    EXPECT_EQ(desktop->prints, 1);
    EXPECT_FALSE(watch.Waited());
}

} // namespace
} // namespace solvarin::test
