// The window beside another writer of the cook's files (the tool's import, a second window):
// a save keeps what the other saved, a change made outside is shown where the cook is, and an
// editor whose recipe changed outside asks which version to keep.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <thread>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/notebook/comments.h"
#include "core/plan/cook_ranking.h"
#include "core/plan/list_change.h"
#include "core/plan/plan_rules.h"
#include "core/text/text.h"
#include "tests/support/run_db.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/edytorfrm.h"
#include "ui/plan/cook_dialog.h"

namespace solvarin::test {
namespace {

constexpr int kWaitMs = 5000;

class TwoWritersWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", std::string(kUnits) + "<przepisy>" +
                                     Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
        SaveOwnRecipe("Moja zupa");
    }
    // A database file of one recipe in the category Zupy, as an export writes it.
    void WriteExport(const std::string& tytul, const std::string& file = "nowy.xml") {
        WriteFile(file, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                        "<MelvaroExpress><przepisy>" +
                            Recipe(tytul, "2", Category("Zupy")) + "</przepisy></MelvaroExpress>");
    }
    // `solvarin-db import` of WriteExport's file, run to its end.
    void ImportWithTheTool(const std::string& tytul) {
        WriteExport(tytul);
        const Result r = Db("import '" + root.string() + "' '" + Path("nowy.xml").string() + "'");
        ASSERT_EQ(r.out, "added\t1\n");
    }
    // Another writer's change of an own recipe, saved in the file as a second window would.
    void ChangeOutside(const std::function<void(TKolekcja&, const ProgramFolder&)>& change) {
        TKolekcja other;
        const ProgramFolder folder(root);
        LoadProgramFolder(folder, other);
        change(other, folder);
    }
    std::vector<std::string> OwnTitlesInTheFile() const {
        TKolekcja k;
        LoadProgramFolder(ProgramFolder(root), k);
        std::vector<std::string> titles;
        for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i)
            titles.push_back(Cp1250ToUtf8(k.przepisy[i].tytul));
        return titles;
    }
    // Answers the editor with `fill`, then its save.
    void AnswerEditor(const std::function<void(TEdytorFrm&)>& fill) {
        desktop->onDialog = [fill](QDialog& d) {
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            EXPECT_NE(editor, nullptr);
            fill(*editor);
            editor->PrzyciskiSave();
            return editor->result();
        };
    }
    QString SelectedCategory() const {
        const auto* view = Find<QAbstractItemView>("ListView1");
        return view->currentIndex().data().toString();
    }
    QString SelectedRecipe() const {
        const auto* view = Find<QAbstractItemView>("ListView2");
        return view->currentIndex().data().toString();
    }
};

TEST_F(TwoWritersWindowTest, TheWindowSavingAfterTheToolImportedKeepsBoth) {
    Start();
    ImportWithTheTool("Zupa z narzędzia");
    AnswerEditor([](TEdytorFrm& e) {
        e.findChild<QLineEdit*>(QStringLiteral("Tytul"))->setText(QStringLiteral("Zupa z okna"));
        e.findChild<QLineEdit*>(QStringLiteral("Porcje"))->setText(QStringLiteral("2"));
        e.findChild<QPlainTextEdit*>(QStringLiteral("Opis"))
            ->setPlainText(QStringLiteral("Gotuj."));
        e.findChild<QComboBox*>(QStringLiteral("NowaKategoria"))
            ->setEditText(QStringLiteral("Zupy"));
        e.findChild<QPushButton*>(QStringLiteral("DodajKategorie"))->click();
    });
    window->Nowyprzepis1Click();
    EXPECT_EQ(OwnTitlesInTheFile(),
              (std::vector<std::string>{"Moja zupa", "Zupa z narzędzia", "Zupa z okna"}));
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Moja zupa"), QStringLiteral("Zupa z narzędzia"),
                           QStringLiteral("Zupa z okna")}));
}

// The window's save and the tool's import at the same moment, into an own file large enough
// that both are reading and writing it at once: they take turns, and both recipes stay.
TEST_F(TwoWritersWindowTest, TheWindowSavingWhileTheToolImportsKeepsBoth) {
    {
        TKolekcja k;
        const ProgramFolder folder(root);
        LoadProgramFolder(folder, k);
        TKolekcja many;
        for (int i = 0; i < 5000; ++i) {
            TPrzepis r = k.przepisy.back();
            r.tytul = "Dawna zupa " + std::to_string(i);
            many.przepisy.push_back(r);
        }
        ImportOwnRecipes(k, folder, many);
    }
    Start();
    WriteExport("Zupa z narzędzia");
    Result imported;
    std::thread tool([&] {
        imported = Db("import '" + root.string() + "' '" + Path("nowy.xml").string() + "'");
    });
    AnswerEditor([](TEdytorFrm& e) {
        e.findChild<QLineEdit*>(QStringLiteral("Tytul"))->setText(QStringLiteral("Zupa z okna"));
        e.findChild<QLineEdit*>(QStringLiteral("Porcje"))->setText(QStringLiteral("2"));
        e.findChild<QPlainTextEdit*>(QStringLiteral("Opis"))
            ->setPlainText(QStringLiteral("Gotuj."));
        e.findChild<QComboBox*>(QStringLiteral("NowaKategoria"))
            ->setEditText(QStringLiteral("Zupy"));
        e.findChild<QPushButton*>(QStringLiteral("DodajKategorie"))->click();
    });
    window->Nowyprzepis1Click();
    tool.join();
    EXPECT_EQ(imported.out, "added\t1\n");
    const std::vector<std::string> titles = OwnTitlesInTheFile();
    EXPECT_EQ(titles.size(), 5003u);
    for (const char* title : {"Moja zupa", "Zupa z narzędzia", "Zupa z okna"})
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(TwoWritersWindowTest, AnImportMadeOutsideIsListedAndTheCooksPlaceKept) {
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    window->findChild<QPlainTextEdit*>(QStringLiteral("komentarz"))
        ->setPlainText(QStringLiteral("pisany komentarz"));
    ImportWithTheTool("Zupa z narzędzia");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs))
        << desktop->Errors().join('\n').toStdString();
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Moja zupa"), QStringLiteral("Zupa z narzędzia")}));
    EXPECT_EQ(SelectedCategory(), QStringLiteral("[Moje przepisy]"));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Moja zupa"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Moja zupa")));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(QStringLiteral("komentarz"))->toPlainText(),
              QStringLiteral("pisany komentarz"));
    // The shown recipe changed outside: its page shows what is saved now.
    ChangeOutside([](TKolekcja& k, const ProgramFolder& f) {
        TPrzepis r = k.przepisy[k.FirstOwnRecipe()];
        r.opis = {Utf8ToCp1250("Gotuj dwa razy dłużej.")};
        ReplaceOwnRecipe(k, f, k.FirstOwnRecipe(), r);
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return PageText().contains(QStringLiteral("dwa razy dłużej")); }, kWaitMs));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Moja zupa"));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// The window's import lands after what the tool imported before the window looked: the recipe
// shown is the one the window added.
TEST_F(TwoWritersWindowTest, TheWindowsImportShowsTheRecipeItAddedAfterTheTools) {
    Start();
    ImportWithTheTool("Zupa z narzędzia");
    WriteExport("Zupa z eksportu", "eksport.xml");
    desktop->openName = QString::fromStdString(Path("eksport.xml").string());
    window->Importujprzepis1Click();
    EXPECT_EQ(OwnTitlesInTheFile(),
              (std::vector<std::string>{"Moja zupa", "Zupa z narzędzia", "Zupa z eksportu"}));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Zupa z eksportu"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Zupa z eksportu")));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// The portions the cook chose for the shown recipe are the window's own: they stay when the
// file is read again, also when the other program changed that recipe.
TEST_F(TwoWritersWindowTest, TheChosenPortionsStayWhenTheFileIsReadAgain) {
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    auto* spin = Find<QSpinBox>("SpinEdit1");
    spin->setValue(6);
    const std::string chosenRow = "<tr><td>Wybrana liczba porcji:</td><td>6</td></tr>";
    ASSERT_NE(ReadFile("data/temp.html").find(chosenRow), std::string::npos);
    ImportWithTheTool("Zupa z narzędzia");
    ASSERT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs));
    ChangeOutside([](TKolekcja& k, const ProgramFolder& f) {
        TPrzepis r = k.przepisy[k.FirstOwnRecipe()];
        r.opis = {Utf8ToCp1250("Gotuj dwa razy dłużej.")};
        ReplaceOwnRecipe(k, f, k.FirstOwnRecipe(), r);
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return PageText().contains(QStringLiteral("dwa razy dłużej")); }, kWaitMs));
    EXPECT_NE(ReadFile("data/temp.html").find(chosenRow), std::string::npos);
    EXPECT_EQ(spin->value(), 6);
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// The shown recipe removed outside takes its page away, not the comment the cook was typing.
TEST_F(TwoWritersWindowTest, TheShownRecipeRemovedOutsideKeepsTheCommentTypedForIt) {
    SaveOwnRecipe("Druga zupa");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("komentarz"));
    box->setPlainText(QStringLiteral("pisany komentarz"));
    ChangeOutside(
        [](TKolekcja& k, const ProgramFolder& f) { RemoveOwnRecipe(k, f, k.FirstOwnRecipe()); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 1; }, kWaitMs));
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Druga zupa")});
    EXPECT_EQ(window->aktualny(), nullptr);
    EXPECT_FALSE(PageText().contains(QStringLiteral("Moja zupa")));
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(ReadFile("komentarze/Moja zupa.txt"), "pisany komentarz\r\n");
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// A dialog open over the window may hold positions into the collection: the change waits
// until it is closed.
TEST_F(TwoWritersWindowTest, AnOpenDialogKeepsTheChangeWaitingUntilItCloses) {
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    ImportWithTheTool("Zupa z narzędzia");
    QTest::qWait(800);
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Moja zupa")});
    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs));
}

// A comment another window wrote while this one showed it unchanged is not written over when
// the cook moves on; one the cook typed here is.
TEST_F(TwoWritersWindowTest, MovingOnWritesOnlyACommentTypedHere) {
    SaveOwnRecipe("Druga zupa");
    WriteFile("komentarze/Moja zupa.txt", "stary\r\n");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    SaveComment(ProgramFolder(root), "Moja zupa", "z innego okna");
    SelectRecipe(QStringLiteral("Druga zupa"));
    EXPECT_EQ(ReadFile("komentarze/Moja zupa.txt"), "z innego okna\r\n");
    SelectRecipe(QStringLiteral("Moja zupa"));
    window->findChild<QPlainTextEdit*>(QStringLiteral("komentarz"))
        ->setPlainText(QStringLiteral("pisany tutaj"));
    SelectRecipe(QStringLiteral("Druga zupa"));
    EXPECT_EQ(ReadFile("komentarze/Moja zupa.txt"), "pisany tutaj\r\n");
}

// The plan and the favourites another program saved are shown, and the window's own change
// of them is added to that rather than put back over it.
TEST_F(TwoWritersWindowTest, ThePlanAndFavouritesSavedOutsideAreShownAndKept) {
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    const ProgramFolder folder(root);
    PlanVersion planSeen;
    std::vector<PlanEntry> plan = LoadPlan(folder.PlanFile(), planSeen);
    plan.push_back({Utf8ToCp1250("Moja zupa"), 3});
    SavePlanChange(folder.PlanFile(), planSeen, plan);
    NamesVersion favouritesSeen;
    std::vector<std::string> favourites = LoadNameList(folder.FavouritesFile(), favouritesSeen);
    favourites.push_back("Bigos");
    SaveNamesChange(folder.FavouritesFile(), favouritesSeen, favourites);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return window->Plan().size() == 1 && window->Favourites().size() == 1; },
        kWaitMs));
    desktop->onDialog = [](QDialog&) { return int(QDialog::Accepted); }; // the day offered
    window->DodajDoPlanu1Click();
    std::vector<std::pair<std::string, int>> stored;
    for (const PlanEntry& e : LoadPlan(folder.PlanFile()))
        stored.emplace_back(e.tytul, e.porcje);
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, int>>{{Utf8ToCp1250("Moja zupa"), 3},
                                                                {"Bigos", 4}}));
    // Bigos is a favourite now: the star takes it out, and only it.
    window->Ulubiony1Click();
    EXPECT_TRUE(LoadNameList(folder.FavouritesFile()).empty());
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// With the favourites chosen, a favourite added outside joins the list and the recipe shown
// stays the chosen row.
TEST_F(TwoWritersWindowTest, AFavouriteAddedOutsideJoinsTheChosenListAndTheRecipeStaysChosen) {
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    window->Ulubiony1Click();
    SelectCategory(QStringLiteral("[Ulubione]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    const ProgramFolder folder(root);
    NamesVersion seen;
    std::vector<std::string> favourites = LoadNameList(folder.FavouritesFile(), seen);
    favourites.push_back("Bigos");
    SaveNamesChange(folder.FavouritesFile(), seen, favourites);
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs));
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Bigos"), QStringLiteral("Moja zupa")}));
    EXPECT_EQ(SelectedCategory(), QStringLiteral("[Ulubione]"));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Moja zupa"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Moja zupa")));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

struct NamesOutsideCase {
    const char* name;
    const char* staplesBefore;  // podstawowe.txt before the start, or null for none
    const char* pantryOutside;  // spizarnia.txt written outside, or null
    const char* staplesOutside; // podstawowe.txt written outside, null: removed (if there was one)
    QStringList ticked;
    std::vector<std::string> staples; // empty: the usual ones
    friend void PrintTo(const NamesOutsideCase& c, std::ostream* os) { *os << c.name; }
};

class NamesOutsideTest : public TwoWritersWindowTest,
                         public testing::WithParamInterface<NamesOutsideCase> {};

// What "Co ugotuję?" offers is what the files hold now: the favourites, written last, say
// when the window has read them.
TEST_P(NamesOutsideTest, CoUgotujeOffersWhatTheFilesHoldNow) {
    const NamesOutsideCase& c = GetParam();
    WriteDatabase(
        "db1.xml",
        std::string(kUnits) + "<przepisy>" +
            Recipe("Bigos", "4", Category("Obiady") + Ingredient("kapusta", "1", "szklanka")) +
            "</przepisy>");
    if (c.staplesBefore)
        WriteFile("podstawowe.txt", c.staplesBefore);
    Start();
    if (c.pantryOutside)
        WriteFile("spizarnia.txt", c.pantryOutside);
    if (c.staplesOutside)
        WriteFile("podstawowe.txt", c.staplesOutside);
    else if (c.staplesBefore)
        std::filesystem::remove(Path("podstawowe.txt"));
    WriteFile("ulubione.txt", "Bigos\r\n");
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Favourites().size() == 1; }, kWaitMs));
    QStringList ticked;
    QString staples;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CookDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ticked = dialog->Ticked();
        staples = dialog->Staples();
        dialog->reject();
    });
    window->CoUgotuje1Click();
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(staples, QString::fromStdString(Cp1250ToUtf8(
                           NamesText(c.staples.empty() ? DefaultStaples() : c.staples))));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, NamesOutsideTest,
    testing::Values(
        NamesOutsideCase{"PantryWritten", nullptr, "kapusta\r\n", nullptr, {"kapusta"}, {}},
        NamesOutsideCase{"StaplesWritten", nullptr, nullptr, "pieprz\r\n", {}, {"pieprz"}},
        NamesOutsideCase{"StaplesRemoved", "pieprz\r\n", nullptr, nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutsideEditCase {
    const char* name;
    bool removedOutside;
    QMessageBox::StandardButton answer;
    std::vector<std::string> titlesAfter;
    const char* descriptionAfter; // of "Moja zupa" in the file, when it is there
    friend void PrintTo(const OutsideEditCase& c, std::ostream* os) { *os << c.name; }
};

class EditorOverOutsideChangeTest : public TwoWritersWindowTest,
                                    public testing::WithParamInterface<OutsideEditCase> {};

TEST_P(EditorOverOutsideChangeTest, TheCookKeepsTheVersionChosen) {
    const OutsideEditCase& c = GetParam();
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    desktop->answers.push_back(c.answer);
    AnswerEditor([&](TEdytorFrm& e) {
        e.findChild<QPlainTextEdit*>(QStringLiteral("Opis"))
            ->setPlainText(QStringLiteral("Z edytora."));
        ChangeOutside([&](TKolekcja& k, const ProgramFolder& f) {
            if (c.removedOutside) {
                RemoveOwnRecipe(k, f, k.FirstOwnRecipe());
                return;
            }
            TPrzepis r = k.przepisy[k.FirstOwnRecipe()];
            r.opis = {"Z innego programu."};
            ReplaceOwnRecipe(k, f, k.FirstOwnRecipe(), r);
        });
    });
    window->Edytujprzepis1Click();
    ASSERT_FALSE(desktop->messages.empty());
    EXPECT_TRUE(desktop->messages.back().text.contains(
        c.removedOutside ? QStringLiteral("usunięto w innym programie")
                         : QStringLiteral("zmieniono w innym programie")))
        << desktop->messages.back().text.toStdString();
    EXPECT_EQ(OwnTitlesInTheFile(), c.titlesAfter);
    if (!c.titlesAfter.empty()) {
        EXPECT_NE(ReadFile("moje/przepisy.xml").find(c.descriptionAfter), std::string::npos);
    }
    if (c.titlesAfter.empty()) {
        EXPECT_FALSE(CategoryCaptions().contains(QStringLiteral("[Moje przepisy]")));
        return;
    }
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    EXPECT_EQ(RecipeCaptions().size(), static_cast<int>(c.titlesAfter.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, EditorOverOutsideChangeTest,
    testing::Values(
        OutsideEditCase{"ChangedKeepMine", false, QMessageBox::Yes, {"Moja zupa"}, "Z edytora."},
        OutsideEditCase{
            "ChangedKeepTheirs", false, QMessageBox::No, {"Moja zupa"}, "Z innego programu."},
        OutsideEditCase{"RemovedKeepMine", true, QMessageBox::Yes, {"Moja zupa"}, "Z edytora."},
        OutsideEditCase{"RemovedKeepRemoved", true, QMessageBox::No, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace solvarin::test
