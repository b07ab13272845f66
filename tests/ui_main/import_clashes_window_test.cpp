// Importing recipes the cook has already, through the window: a database file whose titles
// the collection partly has, and a web recipe of a known title or address; the cook answers
// in the clash dialog and one message says what was done.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "core/database/database_loader.h"
#include "core/model/program_folder.h"
#include "core/text/text.h"
#include "tests/support/local_http_server.h"
#include "tests/ui_support/past_review.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/clash_dialog.h"

namespace solvarin::test {
namespace {

// One clash dialog as the cook saw it and answered it.
struct Asked {
    QString mine;     // the text of the cook's version
    QString arriving; // the text of the arriving one
    // The hint under the versions, which names the title a second copy would get.
    QString hint;
    // Shown while further clashes follow, hidden at the last one.
    bool forAllShown = false;
    // False where the cook's version is a delivered recipe, which cannot be replaced.
    bool takeNewOffered = false;
};

// Holds a collection that clashes with what arrives and records each clash dialog in `asked`. A
// test queues its answers with Answer(), starts the import through the window's own slot, then
// compares `asked`, the desktop's messages and OwnFile().
class ImportClashesWindowTest : public WindowTest {
protected:
    // Of the file's four recipes three clash, in the order "Zupa babci", "Pierogi cioci" (both the
    // cook's own) and "Bigos" (delivered); "Sałatka" is new. The order matters, because answers
    // are handed out clash by clash.
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase(); // delivered "Bigos"
        SaveOwnRecipe("Zupa babci");
        SaveOwnRecipe("Pierogi cioci");
        // The file's versions say "Z pliku." where the cook's own say "Gotuj.", so the description
        // shows which version survived.
        const std::string inner = Category("Obiady") + "<opis>Z pliku.</opis>";
        WriteFile("inne.xml", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                              "<MelvaroExpress><przepisy>" +
                                  Recipe("Zupa babci", "2", inner) + Recipe("Sałatka", "2", inner) +
                                  Recipe("Pierogi cioci", "2", inner) +
                                  Recipe("Bigos", "2", inner) + "</przepisy></MelvaroExpress>\n");
    }

    // The window started over the own file as SetUp wrote it, nothing asked yet.
    void StartOverTheTwoOwnRecipes() {
        // An earlier case has changed the own file, so it is removed and built again before the
        // window reads it.
        std::filesystem::remove(Path("moje/przepisy.xml"));
        SaveOwnRecipe("Zupa babci");
        SaveOwnRecipe("Pierogi cioci");
        Start();
        asked.clear();
    }
    // Answers each clash dialog by pressing the next button of `buttons` (its object name),
    // ticking "for all" first when `forAll` says so; every other dialog is cancelled.
    void Answer(std::vector<const char*> buttons, bool forAll = false) {
        // The handler owns its copies of the buttons and the counter `next`, which lives on
        // between calls, so each clash takes the following button. `editorAnswer` is reached
        // through `this` when a dialog opens, so a test may set it after calling Answer().
        desktop->onDialog = [this, buttons, forAll, next = std::size_t{0}](QDialog& d) mutable {
            auto* clash = qobject_cast<ClashDialog*>(&d);
            if (!clash)
                return PastReview(editorAnswer)(d);
            Asked seen;
            seen.mine = clash->findChild<QTextBrowser*>(QStringLiteral("Mine"))->toPlainText();
            seen.arriving =
                clash->findChild<QTextBrowser*>(QStringLiteral("Arriving"))->toPlainText();
            seen.hint = clash->findChild<QLabel*>(QStringLiteral("Hint"))->text();
            auto* box = clash->findChild<QCheckBox*>(QStringLiteral("ForAll"));
            // isHidden() asks about the box itself; isVisible() would also be false whenever the
            // dialog around it is not on screen.
            seen.forAllShown = !box->isHidden();
            seen.takeNewOffered =
                clash->findChild<QPushButton*>(QStringLiteral("TakeNew"))->isEnabled();
            // Recorded before it is answered, so a dialog beyond the expected ones still counts in
            // `asked`.
            asked.push_back(seen);
            EXPECT_LT(next, buttons.size()) << "more clash dialogs than answers";
            // EXPECT_LT does not leave the function, so this return keeps the index within the
            // vector; 0 is QDialog::Rejected.
            if (next >= buttons.size())
                return 0;
            // Ticked before the press, because the press settles the dialog's result.
            box->setChecked(forAll);
            clash->findChild<QPushButton*>(QString::fromLatin1(buttons[next++]))->click();
            return clash->result();
        };
    }

    // The cook's own recipes as the own file holds them: title and description.
    std::vector<std::string> OwnFile() const {
        // Loads the program folder afresh into a collection of its own, so the tests see what was
        // saved to disk and not what the window holds in memory.
        TKolekcja k;
        LoadProgramFolder(ProgramFolder(root), k);
        std::vector<std::string> out;
        // The cook's recipes stand behind the delivered ones, from FirstOwnRecipe() to the end.
        for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i) {
            // Texts are held in CP1250 and compared in UTF-8. A recipe comes out as its title, a
            // colon and its description pieces, such as "Zupa babci: Gotuj.".
            std::string line = Cp1250ToUtf8(k.przepisy[i].tytul) + ":";
            for (const std::string& piece : k.przepisy[i].opis)
                line += " " + Cp1250ToUtf8(piece);
            out.push_back(line);
        }
        return out;
    }

    void ImportFile() {
        // The file the open dialog will hand over; it must be set before the slot runs.
        desktop->openName = QString::fromStdString(Path("inne.xml").string());
        window->Importujprzepis1Click();
    }

    std::vector<Asked> asked;
    // Answers the dialogs that are not clash dialogs; tests that reach the editor set it.
    std::function<int(QDialog&)> editorAnswer;
};

TEST_F(ImportClashesWindowTest, EachClashOfAFileIsAskedAndTheRestImported) {
    Start();
    // One answer per clash in file order: "Zupa babci" is replaced, "Pierogi cioci" kept twice,
    // the delivered "Bigos" skipped.
    Answer({"TakeNew", "KeepBoth", "Skip"});
    ImportFile();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].mine.contains(QStringLiteral("Gotuj."))) << asked[0].mine.toStdString();
    EXPECT_TRUE(asked[0].arriving.contains(QStringLiteral("Z pliku.")));
    EXPECT_EQ(asked[1].hint,
              QStringLiteral("„Zachowaj obie”: nowa wersja dostanie tytuł „Pierogi cioci (2)”."));
    // The delivered recipe cannot be replaced, and after the last clash nothing follows.
    EXPECT_TRUE(asked[0].takeNewOffered);
    EXPECT_FALSE(asked[2].takeNewOffered);
    EXPECT_TRUE(asked[0].forAllShown);
    EXPECT_FALSE(asked[2].forAllShown);
    ASSERT_FALSE(desktop->messages.empty());
    // The four counts add up to the file's four recipes, "Sałatka" being the one added without a
    // question.
    EXPECT_EQ(desktop->messages.back().text,
              QStringLiteral("Dodano przepisy do moich przepisów: 1. Zastąpiono Twoje przepisy: "
                             "1. Zachowano obie wersje: 1. Pominięto: 1."));
    EXPECT_TRUE(desktop->Errors().isEmpty());
    // A replaced recipe keeps its place in the file; new ones are appended in the order of the
    // import.
    EXPECT_EQ(OwnFile(),
              (std::vector<std::string>{"Zupa babci: Z pliku.", "Pierogi cioci: Gotuj.",
                                        "Sałatka: Z pliku.", "Pierogi cioci (2): Z pliku."}));
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Pierogi cioci (2)")));
}

TEST_F(ImportClashesWindowTest, OneAnswerForAllIsAskedOnceAndHoldsForEveryClash) {
    // In each case the counts add up to four. "TakeNew" for all cannot apply to the delivered
    // "Bigos", which is counted as skipped: 1 added + 2 replaced + 0 kept twice + 1 skipped.
    const struct {
        const char* behaviour;
        const char* button;
        std::vector<std::string> own;
        const char* said;
    } kCases[] = {
        {"keep both",
         "KeepBoth",
         {"Zupa babci: Gotuj.", "Pierogi cioci: Gotuj.", "Zupa babci (2): Z pliku.",
          "Sałatka: Z pliku.", "Pierogi cioci (2): Z pliku.", "Bigos (2): Z pliku."},
         "Dodano przepisy do moich przepisów: 1. Zastąpiono Twoje przepisy: 0. Zachowano obie "
         "wersje: 3. Pominięto: 0."},
        {"take new: the delivered one is skipped",
         "TakeNew",
         {"Zupa babci: Z pliku.", "Pierogi cioci: Z pliku.", "Sałatka: Z pliku."},
         "Dodano przepisy do moich przepisów: 1. Zastąpiono Twoje przepisy: 2. Zachowano obie "
         "wersje: 0. Pominięto: 1."},
        {"keep mine",
         "KeepMine",
         {"Zupa babci: Gotuj.", "Pierogi cioci: Gotuj.", "Sałatka: Z pliku."},
         "Dodano przepisy do moich przepisów: 1. Zastąpiono Twoje przepisy: 0. Zachowano obie "
         "wersje: 0. Pominięto: 3."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        StartOverTheTwoOwnRecipes();
        // A single button is queued, so a second clash dialog would fail inside the handler.
        Answer({c.button}, true);
        ImportFile();
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(OwnFile(), c.own);
        ASSERT_FALSE(desktop->messages.empty());
        EXPECT_EQ(desktop->messages.back().text, QString::fromUtf8(c.said));
        // The window is closed before the next case rewrites the own file beneath it.
        Stop();
    }
}

// A recipe from the clipboard whose title the cook has: the clash dialog comes before the
// editor, and its answer decides what the editor saves, if it opens at all.
TEST_F(ImportClashesWindowTest, AWebRecipeOfAKnownTitleIsAskedAboutBeforeTheEditor) {
    // Where the import is cancelled no editor may open, so the expected count is 0 and the title
    // stays empty.
    const struct {
        const char* behaviour;
        const char* button;
        int editors;
        QString editorTitle;
        std::vector<std::string> own;
    } kCases[] = {
        {"keep mine cancels the import",
         "KeepMine",
         0,
         {},
         {"Zupa babci: Gotuj.", "Pierogi cioci: Gotuj."}},
        {"skip cancels the import", "Skip", 0, {}, {"Zupa babci: Gotuj.", "Pierogi cioci: Gotuj."}},
        {"take new replaces the own recipe",
         "TakeNew",
         1,
         QStringLiteral("Zupa babci"),
         {"Zupa babci: Ze strony.", "Pierogi cioci: Gotuj."}},
        {"keep both saves it under the free title",
         "KeepBoth",
         1,
         QStringLiteral("Zupa babci (2)"),
         {"Zupa babci: Gotuj.", "Pierogi cioci: Gotuj.", "Zupa babci (2): Ze strony."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        StartOverTheTwoOwnRecipes();
        int editors = 0;
        QString editorTitle;
        editorAnswer = [&](QDialog& d) {
            // The dialog for the forms of unknown words may come before the editor; it is accepted
            // as proposed and not counted.
            if (auto* f = qobject_cast<TFormyFrm*>(&d)) {
                f->PrzyciskiAccepted();
                return f->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return 0;
            ++editors;
            editorTitle = editor->findChild<QLineEdit*>(QStringLiteral("Tytul"))->text();
            editor->PrzyciskiSave();
            return editor->result();
        };
        Answer({c.button});
        QGuiApplication::clipboard()->setText(QStringLiteral(
            R"({"@context": "https://schema.org", "@type": "Recipe", "name": "Zupa babci",
                "recipeCategory": "Zupy", "recipeInstructions": ["Ze strony."]})"));
        window->Wklejprzepis1Click();
        // Checked before the editor's results: the clash has to be asked once, whatever the answer
        // leads to.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].mine.contains(QStringLiteral("Gotuj.")));
        EXPECT_TRUE(asked[0].arriving.contains(QStringLiteral("Ze strony.")));
        EXPECT_EQ(editors, c.editors);
        EXPECT_EQ(editorTitle, c.editorTitle);
        // The step arrives numbered, so "Zupa babci: 1. Ze strony." is brought to "Zupa babci: Ze
        // strony." before the comparison.
        std::vector<std::string> own = OwnFile();
        // The steps are numbered by the import.
        for (std::string& line : own)
            if (const std::size_t at = line.find(" 1. Ze strony."); at != std::string::npos)
                line.replace(at, 14, " Ze strony.");
        EXPECT_EQ(own, c.own);
        EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join(' ').toStdString();
        Stop();
        // The handler refers to this round's local variables, so it is dropped before they go out
        // of scope.
        editorAnswer = nullptr;
    }
}

// A page fetched by its address is known by that address next time, under any title.
TEST_F(ImportClashesWindowTest, APageFetchedAgainIsKnownByItsAddress) {
    // Builds a page whose recipe is held as JSON-LD in a script element, with the given title.
    const auto page = [](const char* name) {
        return std::string("<html><head><script type=\"application/ld+json\">{\"@context\": "
                           "\"https://schema.org\", \"@type\": \"Recipe\", \"name\": \"") +
               name +
               "\", \"recipeCategory\": \"Zupy\", \"recipeInstructions\": [\"Gotuj.\"]}"
               "</script></head></html>";
    };
    const LocalHttpServer server(
        {{"/zupa",
          HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n", page("Zupa z dyni"), 0}}});
    Start();
    int editors = 0;
    // The import asks for the address first, then perhaps for word forms, then opens the editor.
    // Each kind is told apart by its class, and anything else fails the test.
    editorAnswer = [&](QDialog& d) {
        if (auto* f = qobject_cast<TFormyFrm*>(&d)) {
            f->PrzyciskiAccepted();
            return f->result();
        }
        if (auto* editor = qobject_cast<TEdytorFrm*>(&d)) {
            ++editors;
            // The cook renames it: the address still knows it.
            editor->findChild<QLineEdit*>(QStringLiteral("Tytul"))
                ->setText(QStringLiteral("Zupa dyniowa mamy"));
            editor->PrzyciskiSave();
            return editor->result();
        }
        auto* ask = qobject_cast<QInputDialog*>(&d);
        EXPECT_NE(ask, nullptr);
        if (!ask)
            return 0;
        ask->setTextValue(QString::fromStdString(server.Url("/zupa")));
        return static_cast<int>(QDialog::Accepted);
    };
    // One answer is enough: the first import must meet no clash and the second exactly one.
    Answer({"KeepMine"});
    window->Importujzestrony1Click();
    EXPECT_EQ(editors, 1);
    EXPECT_TRUE(asked.empty());
    // The two recipes from SetUp() and the one just imported.
    ASSERT_EQ(OwnFile().size(), 3u);
    EXPECT_EQ(OwnFile().back(), "Zupa dyniowa mamy: 1. Gotuj. Źródło: " + server.Url("/zupa"));
    // The page still calls itself "Zupa z dyni", a title the collection does not have after the
    // renaming, so only the stored address can give the match.
    window->Importujzestrony1Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].mine.contains(QStringLiteral("Zupa dyniowa mamy")));
    // "KeepMine" ends the second import before the editor, so the count stays at one.
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(OwnFile().size(), 3u);
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join(' ').toStdString();
}

} // namespace
} // namespace solvarin::test
