// The notebook when its folder is gone or an entry is no file: reported, nothing else
// touched, and the window goes on.

#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cerrno>

#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

// Starts the window on two recipes with Bigos shown, so that Kompot is left as a different page to
// render. The tests bring their fault in after this, while the window is already running.
class NotebookFaultsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase(
            "db1.xml",
            kUnits + std::string("<przepisy>") +
                Recipe("Bigos", "4", Category("Obiady") + Ingredient("kapusta", "1", "szklanka")) +
                Recipe("Kompot", "4", Category("Obiady")) + "</przepisy>");
        Start();
        SelectRecipe("Bigos");
        // Looked up only after Start(), because the list belongs to the window.
        list = Find<QListWidget>("ListBox1");
    }

    void SelectEntry(const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found[0]);
    }

    std::filesystem::path ShownFile() const { return Find<PageView>("WebBrowser1")->CurrentFile(); }

    QListWidget* list = nullptr;
};

// --- A missing notebook folder ---------------------------------------------------------------

struct AddLink {
    const char* name;
    const char* href;
    const char* entry; // what the link stores once the folder is back
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const AddLink& c, std::ostream* out) {
    *out << c.name;
}

// Both links act on the same recipe but store under different names, so each case checks for its
// own entry.
const AddLink kAddLinks[] = {
    {"Page", "$dodaj_przepis$", "notes/Bigos"},
    {"ShoppingList", "$dodaj_skladniki$", "notes/Bigos składniki"},
};

class MissingNotebookTest : public NotebookFaultsTest,
                            public testing::WithParamInterface<AddLink> {};

TEST_P(MissingNotebookTest, AddIsReportedCreatesNothingAndWorksOnceTheFolderIsBack) {
    std::filesystem::remove_all(Path("notes"));
    // Taken after the folder is removed and Bigos is rendered, so the later comparison covers the
    // whole program folder, and a recreated "notes" would show up as an extra key.
    const Tree before = Snapshot(root);
    const std::filesystem::path shown = ShownFile();
    ClickLink(GetParam().href);

    ASSERT_EQ(desktop->Errors().size(), 1);
    const QString error = desktop->Errors()[0];
    EXPECT_TRUE(error.contains(QString::fromStdString(Path("notes").string())))
        << error.toStdString();
    // The expected text comes from the same function the core uses, so the check doesn't depend on
    // how the system words it.
    EXPECT_TRUE(error.contains(Reason(ENOENT))) << error.toStdString();
    EXPECT_EQ(desktop->messages.back().caption, "Solvarin");
    // Neither the folder nor the entry is made anywhere; the view stays on the page.
    EXPECT_EQ(Snapshot(root), before);
    EXPECT_EQ(ShownFile(), shown);

    // The window goes on: another recipe renders, and with the folder back the link works.
    SelectRecipe("Kompot");
    EXPECT_TRUE(PageText().contains("Kompot"));
    // Bigos has to be the shown recipe again, because the expected entry carries its name.
    SelectRecipe("Bigos");
    std::filesystem::create_directory(Path("notes"));
    ClickLink(GetParam().href);
    EXPECT_TRUE(Exists(GetParam().entry));
    // Still the one error from the first click: neither the two renders nor the repeated link
    // added another.
    EXPECT_EQ(desktop->Errors().size(), 1);
}

// The name becomes the end of the test's full name, as in "Links/MissingNotebookTest.<test>/Page",
// so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Links, MissingNotebookTest, testing::ValuesIn(kAddLinks),
                         [](const testing::TestParamInfo<AddLink>& info) {
                             return std::string(info.param.name);
                         });

// --- A notebook entry that is a folder -------------------------------------------------------

struct DeleteWay {
    const char* name;
    // Receives both widgets so that button and key presses share one signature; a plain function
    // pointer is enough because the lambdas capture nothing.
    void (*press)(QListWidget& list, QToolButton& button);
};

void PrintTo(const DeleteWay& c, std::ostream* out) {
    *out << c.name;
}

const DeleteWay kDeleteWays[] = {
    {"Button", [](QListWidget&, QToolButton& button) { button.click(); }},
    {"DeleteKey", [](QListWidget& list, QToolButton&) { QTest::keyClick(&list, Qt::Key_Delete); }},
    {"CtrlDelete",
     [](QListWidget& list, QToolButton&) {
         QTest::keyClick(&list, Qt::Key_Delete, Qt::ControlModifier);
     }},
};

class FolderEntryTest : public NotebookFaultsTest, public testing::WithParamInterface<DeleteWay> {
protected:
    // Runs the case's way of deleting on whatever entry is current, so SelectEntry() has to come
    // first.
    void Delete() {
        list->setFocus();
        GetParam().press(*list, *Find<QToolButton>("SpeedButton2"));
    }
};

TEST_P(FolderEntryTest, DeleteIsReportedTheFolderStaysListedAndOnDisk) {
    std::filesystem::create_directory(Path("notes/Przepisy babci"));
    // The file inside makes a recursive delete visible: the folder's content would be missing from
    // the snapshot.
    WriteFile("notes/Przepisy babci/sernik", "<html><body>Sernik babci</body></html>\r\n");
    // Adds a regular file, "Bigos", next to the folder, to be deleted at the end as the
    // counterpart that must work.
    ClickLink("$dodaj_przepis$");
    OpenNotebookTab();
    ASSERT_EQ(NotebookEntries(), QStringList({"Bigos", "Przepisy babci"}));
    // Keys are relative to "notes": "Bigos" maps to its bytes, "Przepisy babci" to "<folder>" and
    // "Przepisy babci/sernik" to its bytes.
    const Tree before = Snapshot(Path("notes"));

    SelectEntry("Przepisy babci");
    Delete();
    ASSERT_EQ(desktop->Errors().size(), 1);
    const QString error = desktop->Errors()[0];
    EXPECT_TRUE(error.contains("Przepisy babci")) << error.toStdString();
    // The reason must be that the entry is a folder, not that the folder isn't empty, which would
    // be ENOTEMPTY.
    EXPECT_TRUE(error.contains(Reason(EISDIR))) << error.toStdString();
    EXPECT_EQ(NotebookEntries(), QStringList({"Bigos", "Przepisy babci"}));
    EXPECT_EQ(Snapshot(Path("notes")), before);

    // The window goes on: the file entry beside it deletes as ever.
    SelectEntry("Bigos");
    Delete();
    EXPECT_EQ(NotebookEntries(), QStringList({"Przepisy babci"}));
    EXPECT_FALSE(Exists("notes/Bigos"));
    EXPECT_TRUE(Exists("notes/Przepisy babci/sernik"));
    // The count stays at one, so deleting the regular file raised no error of its own.
    EXPECT_EQ(desktop->Errors().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, FolderEntryTest, testing::ValuesIn(kDeleteWays),
                         [](const testing::TestParamInfo<DeleteWay>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace solvarin::test
