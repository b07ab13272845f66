// The cook's own dictionary window on a program folder with an own recipe and its words.

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/text/text.h"
#include "tests/support/own_recipe.h"
#include "tests/support/temp_folder.h"
#include "ui/editor/slownikfrm.h"

namespace solvarin::test {
namespace {

// Puts a program folder on disk with one dictionary unit and one own recipe that brings two new
// words, then opens the dictionary window on it. The tests drive the window without a mouse: they
// make a row current, change cell texts and call PoprawClick or UsunClick directly. The window
// answers through the callbacks from Opening(), which fill `errors` and `asked` and take their
// reply from `yes`. Results are checked in the table, in the collection in memory and in the
// files, the last by loading the folder again or comparing the own recipes file.
class SlownikTest : public ::testing::Test {
protected:
    SlownikTest() : folder(dir.root()) {
        // A unit from the program's own database. It must stay out of the window, so a table of
        // two rows proves the filtering.
        dir.WriteData("db1.xml", "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"szt.\" "
                                 "m.lp=\"sztuka\" m.lm=\"sztuki\" d.lm=\"sztuk\" d.lp=\"sztuki\"/>"
                                 "</jednostki></slowniki><przepisy/></MelvaroExpress>");
        LoadProgramFolder(folder, k);
        NewWords words;
        words.jednostki.push_back({"kubek", "kubek", "kubek", "kubek", "kubek"});
        // The forms after the word go to columns 2 to 5 of the table: m_lp, m_lm, d_lm, d_lp. Here
        // "sry sru sru" are the wrong forms that a later test corrects.
        words.skladniki.push_back({"skyr", "skyr", "sry", "sru", "sru"});
        AddOneLineOwnRecipe(k, folder, "Skyr z owocami", "Desery", "1", "kubek", "skyr", words);
    }
    SlownikSetup Opening() {
        SlownikSetup s;
        s.kolekcja = &k;
        s.folder = &folder;
        s.showError = [this](const QString& text) { errors << text; };
        // Reads `yes` at the time of the question, so a test can change the answer while the
        // window is open.
        s.ask = [this](QWidget&, const QString& question) {
            asked << question;
            return yes;
        };
        return s;
    }
    static QString Row(const QTableWidget& t, int row) {
        QStringList cells;
        // A cell without an item counts as empty text, so a gap shows up in the comparison instead
        // of crashing it.
        for (int c = 0; c < t.columnCount(); ++c)
            cells << (t.item(row, c) ? t.item(row, c)->text() : QString());
        return cells.join(' ');
    }

    // Must stay declared before `folder`, which is built from its root; members are initialised in
    // order of declaration.
    TempFolder dir;
    ProgramFolder folder;
    TKolekcja k;
    QStringList errors, asked;
    bool yes = true;
};

TEST_F(SlownikTest, ListsOnlyTheCooksOwnWordsWithTheirForms) {
    TSlownikFrm window(Opening());
    const QTableWidget& t = *window.Words();
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(Row(t, 0).toStdString(), "jednostka kubek kubek kubek kubek kubek");
    EXPECT_EQ(Row(t, 1).toStdString(), "składnik skyr skyr sry sru sru");
    EXPECT_FALSE(t.item(0, 1)->flags() & Qt::ItemIsEditable) << "the word is the key";
    EXPECT_TRUE(t.item(0, 2)->flags() & Qt::ItemIsEditable);
}

// A wrong form saved earlier is corrected in place and kept after a restart; a removal asks
// first and only a yes removes.
TEST_F(SlownikTest, CorrectsAndRemovesForGood) {
    TSlownikFrm window(Opening());
    int changed = 0;
    QObject::connect(&window, &TSlownikFrm::WordsChanged, [&changed] { ++changed; });
    QTableWidget& t = *window.Words();
    t.setCurrentCell(1, 3);
    t.item(1, 3)->setText("skyry");
    t.item(1, 4)->setText(QString::fromUtf8("skyrów"));
    t.item(1, 5)->setText("skyru");
    window.PoprawClick();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Three cells changed, one signal: it belongs to the click, not to each cell.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(k.slwSkladniki.FindExact("skyr")->d_lp, "skyru");

    t.setCurrentCell(0, 2);
    yes = false;
    window.UsunClick();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QString::fromUtf8("„kubek”"))) << asked[0].toStdString();
    EXPECT_EQ(t.rowCount(), 2);
    yes = true;
    window.UsunClick();
    // Two, not three: the refused removal sent no signal.
    EXPECT_EQ(changed, 2);
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(Row(t, 0).toStdString(), "składnik skyr skyr skyry skyrów skyru");

    // A fresh collection, so only what reached the disk can pass. The recipe stays although its
    // unit's word is gone.
    TKolekcja again;
    LoadProgramFolder(folder, again);
    EXPECT_EQ(again.slwJednostki.FindExact("kubek"), nullptr);
    EXPECT_EQ(again.slwSkladniki.FindExact("skyr")->m_lm, "skyry");
    EXPECT_EQ(again.przepisy.size(), 1u);
}

// Forms that cannot be stored are refused with the reason, and the table shows the file again.
TEST_F(SlownikTest, RefusedFormsSayWhyAndChangeNothing) {
    TSlownikFrm window(Opening());
    QTableWidget& t = *window.Words();
    const std::string saved = TempFolder::Read(folder.OwnRecipesFile());
    struct Case {
        const char* what;
        QString form;
        const char* said;
    };
    // In the second case it is the check mark that fails, as Windows-1250 does have the euro sign.
    const Case cases[] = {
        {"an empty form", "", "cztery formy"},
        {"a character Windows-1250 lacks", QString::fromUtf8("kub€k✓"), "Windows-1250"},
        {"both quotes", "a\"'b", "cudzys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        t.setCurrentCell(0, 2);
        t.item(0, 3)->setText(c.form);
        window.PoprawClick();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.said))) << errors[0].toStdString();
        EXPECT_EQ(TempFolder::Read(folder.OwnRecipesFile()), saved);
        EXPECT_EQ(k.slwJednostki.FindExact("kubek")->m_lm, "kubek");
        // Puts the good form back, so the next case has one wrong cell only.
        t.item(0, 3)->setText("kubek");
    }
}

TEST_F(SlownikTest, WithoutOwnWordsItSaysSo) {
    TempFolder other;
    other.WriteData("db1.xml", "<MelvaroExpress><przepisy/></MelvaroExpress>");
    const ProgramFolder otherFolder(other.root());
    TKolekcja none;
    LoadProgramFolder(otherFolder, none);
    SlownikSetup s = Opening();
    s.kolekcja = &none;
    s.folder = &otherFolder;
    TSlownikFrm window(s);
    // isVisible() is true only once the window itself is shown.
    window.show();
    EXPECT_EQ(window.Words()->rowCount(), 0);
    EXPECT_TRUE(window.findChild<QWidget*>("BrakSlow")->isVisible());
    // With no row to act on, both clicks must pass without an error.
    window.PoprawClick();
    window.UsunClick();
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
} // namespace solvarin::test
