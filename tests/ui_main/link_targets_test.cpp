// Clicked links to local files: shown from the program's own folders, refused with a message
// anywhere else, whatever "..", "file://" or a linked folder make of the address.

#include <QListWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

struct LinkCase {
    const char* name;
    const char* href; // relative ones resolve beside the recipe's page, data/temp.html; "{root}"
                      // stands for the program folder
    bool shown;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkTargetsTest : public WindowTest, public testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                     Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
        WriteFile("notes/Wpis", "<html><body>Pokazany plik</body></html>");
        WriteFile("data/inna.html", "<html><body>Pokazany plik</body></html>");
        // Outside every folder the view shows, but linked from the notebook by the cook.
        std::filesystem::create_directory(Path("obok"));
        WriteFile("obok/moje.html", "<html><body>Pokazany plik</body></html>");
        std::filesystem::create_symlink(Path("obok/moje.html"), Path("notes/Moje"));
        // A linked folder in the notebook does not take the notebook along.
        std::filesystem::create_directory_symlink(Path("obok"), Path("notes/obok"));
        WriteFile("komentarze/Bigos.txt", "Ukryty komentarz");
        Start();
    }
};

TEST_P(LinkTargetsTest, ShownFromTheProgramsFoldersOnly) {
    const LinkCase& c = GetParam();
    const auto* view = Find<PageView>("WebBrowser1");
    ASSERT_TRUE(PageText().contains("Bigos"));
    ClickLink(QString::fromUtf8(c.href).replace("{root}", QString::fromStdString(root.string())));
    if (c.shown) {
        EXPECT_TRUE(PageText().contains("Pokazany plik")) << PageText().toStdString();
        EXPECT_TRUE(desktop->messages.empty());
        return;
    }
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].startsWith("Tego pliku strona nie pokazuje"))
        << desktop->Errors()[0].toStdString();
    // The recipe's page stays; nothing of the refused file is laid out.
    EXPECT_EQ(view->CurrentFile(), window->katalog().PageFile());
    EXPECT_TRUE(PageText().contains("Bigos"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTargetsTest,
    testing::Values(LinkCase{"NotebookEntry", "../notes/Wpis", true},
                    LinkCase{"BesideThePage", "inna.html", true},
                    LinkCase{"DataFileByFileAddress", "file://{root}/data/inna.html", true},
                    LinkCase{"LinkTheCookPutIntoTheNotebook", "../notes/Moje", true},
                    LinkCase{"ProcessEnvironment", "/proc/self/environ", false},
                    LinkCase{"FileAddressOfASystemFile", "file:///etc/hostname", false},
                    LinkCase{"UpAndOut", "../../etc/passwd", false},
                    LinkCase{"UpToTheRoot", "../../../../../../../../../../../../etc/passwd",
                             false},
                    LinkCase{"ThroughALinkedFolder", "../notes/obok/moje.html", false},
                    LinkCase{"CommentsAreNoPage", "../komentarze/Bigos.txt", false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace solvarin::test
