// The notebook: the links of the page add entries; the tab lists, opens and deletes them.

#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "tests/support/temp_folder.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

class NotebookTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        Start();
        // Looked up after Start, because the widget belongs to the running window; the pointer is
        // good only as long as that window lives.
        list = Find<QListWidget>("ListBox1");
    }

    QListWidget* list = nullptr;
};

TEST_F(NotebookTest, LinksAddThePageAndTheShoppingListWithoutNavigating) {
    // The amount of cabbage follows this number: at 8 both the stored page and the shopping list
    // say 2 szklanki.
    Find<QSpinBox>("SpinEdit1")->setValue(8);
    ClickLink("$dodaj_przepis$");
    ClickLink("$dodaj_skladniki$");
    ASSERT_TRUE(Exists("notes/Bigos"));
    const std::string page = ReadFile("notes/Bigos");
    // The stored copy loses the caption of the add link, while the link's address stays in it.
    EXPECT_EQ(page.find("[dodaj do notesu]"), std::string::npos);
    EXPECT_NE(page.find("$dodaj_przepis$"), std::string::npos);
    EXPECT_NE(page.find("<tr><td>2</td><td>szklanki</td><td>kapusta</td></tr>"), std::string::npos);
    EXPECT_EQ(ReadFile("notes/Bigos składniki"),
              "<html><body><h1>Bigos</h1><table><tr><td>2</td><td>szklanki</td><td>kapusta</td>"
              "</tr></table></body></html>\r\n");
    // The $...$ addresses are commands, so the view stays on the recipe's page.
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              Path("data/temp.html").string());
    EXPECT_TRUE(desktop->messages.empty());

    // A second add keeps the page stored first.
    Find<QSpinBox>("SpinEdit1")->setValue(4);
    ClickLink("$dodaj_przepis$");
    // The number has gone from 8 to 4, so a page written again would carry other amounts than the
    // one read above.
    EXPECT_EQ(ReadFile("notes/Bigos"), page);
}

TEST_F(NotebookTest, TabListsOpensAndDeletesEntries) {
    WriteFile("notes/Style.css", "p {}");
    ClickLink("$dodaj_przepis$");
    OpenNotebookTab();
    // The list shows files whatever their extension, the style sheet included.
    EXPECT_EQ(NotebookEntries(), QStringList({"Bigos", "Style.css"}));
    EXPECT_FALSE(Find<QSpinBox>("SpinEdit1")->isEnabled());

    // An add while the tab is open refreshes the list.
    ClickLink("$dodaj_skladniki$");
    EXPECT_EQ(NotebookEntries(), QStringList({"Bigos", "Bigos składniki", "Style.css"}));

    // An exact match is needed, as "Bigos" is also the beginning of the longer name.
    const QList<QListWidgetItem*> found = list->findItems("Bigos składniki", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              Path("notes/Bigos składniki").string());
    EXPECT_TRUE(PageText().contains("kapusta"));

    // Shift+Delete deletes like Delete.
    list->setFocus();
    // The key goes to the list itself, with the entry opened above still current.
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(Exists("notes/Bigos składniki"));
    // The deleted entry's page leaves the view for the recipe's; no other entry is opened.
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              window->katalog().PageFile().string());
    EXPECT_EQ(NotebookEntries(), QStringList({"Bigos", "Style.css"}));
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(NotebookTest, EntryWhoseNameIsNoTextOpensAndDeletesByItsBytes) {
    // "Zupa ł" named in Windows-1250: the byte B3 is no UTF-8 text.
    const std::filesystem::path entry = Path("notes") / "Zupa \xB3";
    // Written through the path object, which keeps the raw byte; the name never passes through a
    // QString.
    TempFolder::Write(entry, "<html><body><p>Zupa z lubczykiem</p></body></html>");
    OpenNotebookTab();
    // The caption cannot spell the byte as text, so the entry is found by the part before it.
    const QList<QListWidgetItem*> found =
        list->findItems("Zupa", Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    // Compares the paths themselves, so the entry must have kept the file's exact bytes beside its
    // caption.
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile(), entry);
    EXPECT_TRUE(PageText().contains("Zupa z lubczykiem"));

    // The button deletes the current entry just as the Delete key does in the other tests.
    Find<QToolButton>("SpeedButton2")->click();
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_TRUE(list->findItems("Zupa", Qt::MatchStartsWith).isEmpty());
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(NotebookTest, EntryThatCannotBeDeletedIsReportedAndStaysListed) {
    // A folder stands in for an entry that will not go. It is empty, so a plain
    // std::filesystem::remove would take it away; the notebook must refuse it instead.
    std::filesystem::create_directory(Path("notes/Przepisy babci"));
    OpenNotebookTab();
    const QList<QListWidgetItem*> found = list->findItems("Przepisy babci", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    QTest::keyClick(list, Qt::Key_Delete);
    // One failure gives one message, and the entry stays both in the list and on the disk.
    EXPECT_EQ(desktop->Errors().size(), 1);
    EXPECT_EQ(NotebookEntries(), QStringList({"Przepisy babci"}));
    EXPECT_TRUE(Exists("notes/Przepisy babci"));
}

TEST_F(NotebookTest, DeleteWithNothingSelectedDoesNothing) {
    OpenNotebookTab();
    // Without a current entry the key must not raise an error either.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_TRUE(desktop->messages.empty());
    EXPECT_TRUE(NotebookEntries().isEmpty());
}

TEST_F(NotebookTest, MenuCommandOpensTheNotebookTab) {
    ClickLink("$dodaj_przepis$");
    Find<QAction>("Otwrznotes1")->trigger();
    // Compared by pointer, so the tab's caption and position do not matter.
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
    EXPECT_EQ(NotebookEntries(), QStringList({"Bigos"}));
}

TEST_F(NotebookTest, MissingNotebookFolderIsReported) {
    // Removed after SetUp has started the window, so it is the add that meets the missing folder.
    std::filesystem::remove_all(Path("notes"));
    ClickLink("$dodaj_przepis$");
    EXPECT_EQ(desktop->Errors().size(), 1);
    // A failed add leaves the recipe's page in view.
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              Path("data/temp.html").string());
}

} // namespace
} // namespace solvarin::test
