// The cook's own recipes through the "&Przepis" menu: new, edit, copy and delete, the editor's
// checks and the four forms of a new word, driven through the real editor offscreen.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "core/text/text.h"
#include "tests/ui_support/mnemonics.h"
#include "tests/ui_support/when_modal.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"

namespace solvarin::test {
namespace {

// Finds a widget by object name and type. A miss is recorded as a failure that names the widget,
// and null still goes back to the caller, because a function that returns a value cannot use
// ASSERT. A widget renamed in the editor therefore shows up here first.
template <class T> T* Child(QDialog& d, const char* name) {
    T* child = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Writes one cell as if the cook had typed it. Missing rows are appended first, so row 0 of an
// empty table inserts one row; the column has to exist already.
void SetCell(QDialog& d, int row, int column, const QString& text) {
    auto* table = Child<QTableWidget>(d, "Skladniki");
    while (table->rowCount() <= row)
        table->insertRow(table->rowCount());
    // QTableWidget returns null for a cell that was never filled, so an item is put there before
    // its text is set. The table owns the item from then on.
    if (!table->item(row, column))
        table->setItem(row, column, new QTableWidgetItem);
    table->item(row, column)->setText(text);
}

// Goes through the box and its button, so the editor's own handling adds the category and the list
// is not filled behind its back.
void AddCategory(QDialog& d, const QString& name) {
    Child<QComboBox>(d, "NowaKategoria")->setEditText(name);
    Child<QPushButton>(d, "DodajKategorie")->click();
}

// Starts from a database with one delivered recipe, "Bigos" in "Obiady". The counts in the tests
// rest on that: 2 recipes mean the delivered one and one of the cook's own, 1 means the delivered
// one alone.
class OwnRecipesWindowTest : public WindowTest {
protected:
    // The program is not started here. Each test calls Start() itself, after writing any own
    // recipes or comments that have to be on disk when the collection is loaded.
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
    }
    // Answers the editor with `fill`, then its save; the four-forms dialog with its proposal.
    void AnswerEditor(const std::function<void(TEdytorFrm&)>& fill) {
        // The handler stands in for running a dialog, and what it returns is the dialog's result.
        // It is entered again while PrzyciskiSave() below is still running, when the save meets a
        // new word and opens the four-forms dialog; hence the type test comes first. `fill` is
        // captured by copy because the handler outlives this call.
        desktop->onDialog = [this, fill](QDialog& d) {
            if (auto* forms = qobject_cast<TFormyFrm*>(&d)) {
                // Taken before the dialog is accepted, so it shows the proposal untouched.
                previews.push_back(forms->Preview());
                forms->PrzyciskiAccepted();
                return forms->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            EXPECT_NE(editor, nullptr);
            fill(*editor);
            editor->PrzyciskiSave();
            // Recorded whether the save went through or was refused, so there is one entry for
            // each run of the editor. After a refusal the result is not Accepted and the caller
            // sees a cancelled dialog.
            messages.push_back(editor->Message());
            return editor->result();
        };
    }
    // The proposals of the four-forms dialogs, in the order in which they opened.
    QStringList previews;
    // What the editor itself said after each save; the message boxes are kept apart, in
    // desktop->messages.
    QStringList messages;
};

TEST_F(OwnRecipesWindowTest, ANewRecipeWithANewWordIsShownListedAndThereAfterARestart) {
    Start();
    AnswerEditor([](TEdytorFrm& e) {
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Kasza z filiżanki"));
        Child<QLineEdit>(e, "Porcje")->setText(QStringLiteral("2"));
        AddCategory(e, QStringLiteral("Obiady"));
        SetCell(e, 0, 0, QStringLiteral("1 1/2"));
        SetCell(e, 0, 1, QStringLiteral("filiżanka"));
        SetCell(e, 0, 2, QStringLiteral("kasza jaglana"));
        Child<QPlainTextEdit>(e, "Opis")->setPlainText(QStringLiteral("Ugotuj.\n\nPodawaj."));
    });
    // Returns only after the editor, its save and both four-forms dialogs have been answered, so
    // everything can be checked straight away.
    window->Nowyprzepis1Click();
    ASSERT_EQ(previews.size(), 2); // the unit, then the ingredient after it
    // The four lines are the forms for 1, for 2, for 5 and for a fraction. The unit changes from
    // line to line while the ingredient stays as typed.
    EXPECT_EQ(previews[0],
              QStringLiteral("1 filiżanka kasza jaglana\n2 filiżanki kasza jaglana\n"
                             "5 filiżanek kasza jaglana\n1/2 filiżanki kasza jaglana"));
    EXPECT_TRUE(CategoryCaptions().contains(QStringLiteral("[Moje przepisy]")));
    // The list holds the new recipe alone, without "Bigos": after the save the window has moved to
    // the cook's own category.
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Kasza z filiżanki")});
    EXPECT_TRUE(PageText().contains(QStringLiteral("1 1/2")));
    EXPECT_TRUE(PageText().contains(QStringLiteral("filiżanki")));
    EXPECT_TRUE(Exists("moje/przepisy.xml"));
    // The same recipe must also appear under the category typed in the editor, next to the
    // delivered one.
    SelectCategory(QStringLiteral("Obiady"));
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Bigos"), QStringLiteral("Kasza z filiżanki")}));

    // The second start has nothing but the files to go by, so what follows proves that the recipe
    // and its new unit were both written.
    Stop();
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Kasza z filiżanki")});
    // The dictionary's keys are in windows-1250, so the UTF-8 literal is converted first;
    // unconverted, the bytes of "ż" would not match.
    ASSERT_NE(window->przepisy().slwJednostki.FindExact(Utf8ToCp1250("filiżanka")), nullptr);
}

// An own file in UTF-8 with characters the collection cannot hold: the start names them, and
// the first save keeps the file whole beside it before writing "?" in their place.
TEST_F(OwnRecipesWindowTest, AnOwnFileWithCharactersTheFormatLacksIsSaidAndKeptBeforeASave) {
    // Four Cyrillic letters and one emoji have no place in windows-1250. The "ż" of the
    // description has one, so it must be neither reported nor replaced.
    const std::string own =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><przepisy><przepis "
        "tytul=\"\u0411\u043E\u0440\u0449 \U0001F372\" porcje=\"2\"><opis>Gotuj "
        "\u017Cwawo.</opis></przepis></przepisy></MelvaroExpress>";
    std::filesystem::create_directories(root / "moje");
    std::ofstream(root / "moje" / "przepisy.xml", std::ios::binary) << own;
    Start();
    ASSERT_EQ(desktop->Errors().size(), 1);
    // The characters are named in the order of the title. The emoji takes two UTF-16 units but
    // counts once: 4 letters + 1 = 5.
    EXPECT_TRUE(desktop->Errors()[0].contains(QStringLiteral(
        "\u201E\u0411\u201D, \u201E\u043E\u201D, \u201E\u0440\u201D, \u201E\u0449\u201D, "
        "\u201E\U0001F372\u201D (razem 5)")))
        << desktop->Errors()[0].toStdString();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    // One "?" for each character, not for each byte: four letters, the space kept, then a single
    // "?" for the emoji.
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("???? ?")});
    AnswerEditor([](TEdytorFrm& e) {
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Kasza"));
        Child<QLineEdit>(e, "Porcje")->setText(QStringLiteral("2"));
        AddCategory(e, QStringLiteral("Obiady"));
    });
    window->Nowyprzepis1Click();
    // Read in binary and compared whole, since the copy must hold the cook's original bytes and
    // not a converted text.
    std::ifstream kept(root / "moje" / "przepisy.xml.uszkodzony", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), own);
    EXPECT_NE(ReadFile("moje/przepisy.xml").find("\u017Cwawo"), std::string::npos);
}

TEST_F(OwnRecipesWindowTest, EditingRenamesTheRecipeAndItsCommentFollows) {
    SaveOwnRecipe("Moja zupa");
    // A comment is tied to its recipe by file name, which is the title; a new title would orphan
    // the file unless it is renamed too.
    WriteFile("komentarze/Moja zupa.txt", "dużo pieprzu\r\n");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    AnswerEditor([](TEdytorFrm& e) {
        EXPECT_EQ(Child<QLineEdit>(e, "Tytul")->text(), QStringLiteral("Moja zupa"));
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Moja zupa pomidorowa"));
    });
    window->Edytujprzepis1Click();
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Moja zupa pomidorowa")});
    EXPECT_TRUE(PageText().contains(QStringLiteral("Moja zupa pomidorowa")));
    EXPECT_TRUE(Exists("komentarze/Moja zupa pomidorowa.txt"));
    EXPECT_FALSE(Exists("komentarze/Moja zupa.txt"));
    // Still two: the edited recipe replaced the old one. A third would mean that it had been added
    // as new.
    EXPECT_EQ(window->przepisy().przepisy.size(), 2u);
}

// The search index built before an edit must not answer for the recipe as it was.
TEST_F(OwnRecipesWindowTest, ASearchAfterAnEditFindsTheRecipeAsSaved) {
    SaveOwnRecipe("Moja zupa");
    Start();
    // The answer is arranged before the click, because the search dialog is modal and
    // SpeedButton1Click() does not return until it closes. The keys go to whichever widget has the
    // focus, and Return confirms.
    const auto searchFor = [this](const QString& name) {
        WhenModal([name](QWidget& dialog) {
            QTest::keyClicks(dialog.focusWidget(), name);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        window->SpeedButton1Click();
        return RecipeCaptions();
    };
    // This first search is needed for more than its result: it makes the index exist before the
    // edit, so the last search can catch an outdated one.
    ASSERT_EQ(searchFor(QStringLiteral("zupa")), QStringList{QStringLiteral("Moja zupa")});
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    AnswerEditor([](TEdytorFrm& e) {
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Mój barszcz"));
    });
    window->Edytujprzepis1Click();
    EXPECT_EQ(searchFor(QStringLiteral("barszcz")), QStringList{QStringLiteral("Mój barszcz")});
}

TEST_F(OwnRecipesWindowTest, ADeliveredRecipeIsCopiedNotEdited) {
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    window->Edytujprzepis1Click();
    // The refusal comes before any editor opens, as a message alone.
    EXPECT_EQ(desktop->dialogs, 0);
    ASSERT_FALSE(desktop->messages.empty());
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("tylko własne")));

    AnswerEditor([](TEdytorFrm& e) {
        // The copy gets a title of its own, since a title already in the collection is refused on
        // saving.
        EXPECT_EQ(Child<QLineEdit>(e, "Tytul")->text(), QStringLiteral("Bigos (kopia)"));
        Child<QLineEdit>(e, "Autor")->setText(QStringLiteral("Ja"));
    });
    window->Kopiujdomoich1Click();
    EXPECT_EQ(RecipeCaptions(), QStringList{QStringLiteral("Bigos (kopia)")});
    SelectCategory(QStringLiteral("Obiady"));
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Bigos"), QStringLiteral("Bigos (kopia)")}));
    // The author was typed into the copy; the delivered recipe, first in the collection, must not
    // have picked it up.
    EXPECT_EQ(window->przepisy().przepisy[0].autor, "");
}

TEST_F(OwnRecipesWindowTest, DeletingAsksAndKeepsTheCommentUnlessTheCookSaysOtherwise) {
    SaveOwnRecipe("Moja zupa");
    WriteFile("komentarze/Moja zupa.txt", "uwaga\r\n");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    // A "No" to the first question leaves both recipes in place.
    desktop->answers = {QMessageBox::No};
    window->Usunprzepis1Click();
    EXPECT_EQ(window->przepisy().przepisy.size(), 2u);
    // Two questions this time: yes to deleting the recipe, no to deleting its comment.
    desktop->answers = {QMessageBox::Yes, QMessageBox::No};
    window->Usunprzepis1Click();
    EXPECT_EQ(window->przepisy().przepisy.size(), 1u);
    // The cook's own category is listed only while it has a recipe, so it goes with the last one.
    EXPECT_FALSE(CategoryCaptions().contains(QStringLiteral("[Moje przepisy]")));
    EXPECT_TRUE(Exists("komentarze/Moja zupa.txt"));
    // Starting again shows that the deletion reached the file and not just the loaded collection.
    Stop();
    Start();
    EXPECT_EQ(window->przepisy().przepisy.size(), 1u);
}

// From the recipe list's keys: Ctrl+E opens the editor on the cook's own recipe, Delete asks
// and then deletes it; on a delivered recipe neither changes anything.
TEST_F(OwnRecipesWindowTest, CtrlEEditsAndDeleteDeletesTheOwnRecipeFromTheList) {
    SaveOwnRecipe("Moja zupa");
    Start();
    // Qt delivers shortcuts only to the active window, so the keys below would do nothing without
    // this wait.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* list = Find<QAbstractItemView>("ListView2");
    // The menu opened over a delivered recipe leaves nothing behind for the next one.
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    // Signals the menu's opening without showing it. A disabled action ignores its shortcut, so
    // anything greyed out for "Bigos" and left so would silence the keys on the next recipe.
    emit Find<QMenu>("Przepis1")->aboutToShow();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    list->setFocus();
    QStringList edited;
    desktop->onDialog = [&edited](QDialog& d) {
        edited << Child<QLineEdit>(d, "Tytul")->text();
        // 0 is QDialog::Rejected: the editor is closed without saving, and the recipe keeps its
        // title for the deletion below.
        return 0;
    };
    QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edited, QStringList{QStringLiteral("Moja zupa")});

    desktop->answers = {QMessageBox::No};
    QTest::keyClick(list, Qt::Key_Delete);
    // One message in all: opening the editor said nothing, and Delete asked once.
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages.back().text, QStringLiteral("Usunąć przepis „Moja zupa”?"));
    EXPECT_EQ(window->przepisy().przepisy.size(), 2u);
    desktop->answers = {QMessageBox::Yes};
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(window->przepisy().przepisy.size(), 1u);

    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    list->setFocus();
    // Counted beforehand, so that the check below sees exactly one new message: the refusal, with
    // no question before it.
    const std::size_t said = desktop->messages.size();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(window->przepisy().przepisy.size(), 1u);
    ASSERT_EQ(desktop->messages.size(), said + 1);
    EXPECT_EQ(desktop->messages.back().text, QStringLiteral("Usunąć można tylko własne przepisy."));
}

// After a delete no recipe is shown: none of the commands that act on one stays enabled.
TEST_F(OwnRecipesWindowTest, AfterADeleteNoRecipeCommandIsEnabled) {
    // With an ingredient line, so that the portions box is enabled while it is shown.
    std::filesystem::create_directories(root / "moje");
    WriteFile("moje/przepisy.xml",
              "<?xml version=\"1.0\" encoding=\"windows-1250\"?><MelvaroExpress><przepisy>" +
                  Recipe("Moja zupa", "2",
                         Category("Zupy") + Ingredient("kapusta", "1", "szklanka") +
                             "<opis>Gotuj.</opis>") +
                  "</przepisy></MelvaroExpress>");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Moja zupa"));
    // The portions box and its label are in this list too, so all of them are looked up as plain
    // QWidget.
    const char* const buttons[] = {"SpinEdit1", "Label1", "SpeedButton8", "SpeedButton9",
                                   "SpeedButton10"};
    const char* const actions[] = {"DodajDoPlanu1", "Ulubiony1",      "Gotuj1",    "Edytujprzepis1",
                                   "Usunprzepis1",  "Kopiujdomoich1", "Eksportuj1"};
    // Checked before the deletion as well; otherwise a control that was never enabled would pass
    // the later checks.
    for (const char* name : buttons)
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    for (const char* name : actions)
        EXPECT_TRUE(Find<QAction>(name)->isEnabled()) << name;
    desktop->answers = {QMessageBox::Yes};
    window->Usunprzepis1Click();
    ASSERT_EQ(window->przepisy().przepisy.size(), 1u);
    for (const char* name : buttons)
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    for (const char* name : actions)
        EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
    // A recipe chosen again brings them back.
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    for (const char* name : {"SpinEdit1", "SpeedButton8", "SpeedButton10"})
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QAction>("Gotuj1")->isEnabled());
}

TEST_F(OwnRecipesWindowTest, TheChecksKeepTheEditorOpenNamingTheField) {
    Start();
    AnswerEditor([](TEdytorFrm& e) {
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Gulasz"));
        AddCategory(e, QStringLiteral("Obiady"));
        // An amount with letters after the number is refused. The message counts ingredients from
        // one, so row 0 is "Składnik 1".
        SetCell(e, 0, 0, QStringLiteral("2 szt"));
    });
    window->Nowyprzepis1Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Składnik 1, ilość:")))
        << messages[0].toStdString();
    AnswerEditor([](TEdytorFrm& e) {
        // This title belongs to the delivered recipe, so the check covers the whole collection and
        // not only the cook's own recipes.
        Child<QLineEdit>(e, "Tytul")->setText(QStringLiteral("Bigos"));
        AddCategory(e, QStringLiteral("Obiady"));
    });
    window->Nowyprzepis1Click();
    EXPECT_TRUE(messages.back().startsWith(QStringLiteral("Tytuł:")));
    EXPECT_EQ(window->przepisy().przepisy.size(), 1u);
    EXPECT_FALSE(Exists("moje/przepisy.xml"));
}

// Enter in the category box adds the category and leaves the editor open.
TEST_F(OwnRecipesWindowTest, EnterInTheCategoryBoxAddsItWithoutSaving) {
    Start();
    desktop->onDialog = [](QDialog& d) {
        auto* box = Child<QComboBox>(d, "NowaKategoria");
        box->setEditText(QStringLiteral("Kolacje"));
        // In a QDialog, Return can press the default button. The checks below show that the box
        // used the key itself: one category is listed and the dialog was not accepted.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(Child<QListWidget>(d, "Kategorie")->count(), 1);
        EXPECT_NE(d.result(), QDialog::Accepted);
        return 0;
    };
    window->Nowyprzepis1Click();
    EXPECT_EQ(desktop->dialogs, 1);
    EXPECT_FALSE(Exists("moje/przepisy.xml"));
}

// Esc, "Anuluj" and the frame's close run the editor's reject: typed fields are lost only once
// the cook agrees; an editor left as opened closes without a question.
TEST_F(OwnRecipesWindowTest, ClosingTheEditorAsksBeforeLosingWhatWasTyped) {
    Start();
    int closed = 0;
    desktop->onDialog = [this, &closed](QDialog& d) {
        // Counts real closings. An editor that stays open after reject() emits no rejected signal,
        // so the counter stands still.
        QObject::connect(&d, &QDialog::rejected, [&closed] { ++closed; });
        // Nothing has been typed yet, so this closes at once. The dialog object lives on, which
        // lets the same editor be tried twice more below.
        d.reject();
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(desktop->messages.empty());

        Child<QLineEdit>(d, "Tytul")->setText(QStringLiteral("Zupa"));
        desktop->answers.push_back(QMessageBox::No);
        d.reject();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Child<QLineEdit>(d, "Tytul")->text(), QStringLiteral("Zupa"));
        desktop->answers.push_back(QMessageBox::Yes);
        d.reject();
        EXPECT_EQ(closed, 2);
        return 0;
    };
    window->Nowyprzepis1Click();
    // Three rejects but two questions: the untouched editor asked nothing, and the edited one
    // asked each time.
    ASSERT_EQ(desktop->messages.size(), 2u);
    EXPECT_EQ(desktop->messages[0].caption, QStringLiteral("Pytanie:"));
    EXPECT_TRUE(desktop->messages[0].text.contains(QStringLiteral("bez zapisywania")));
    EXPECT_FALSE(Exists("moje/przepisy.xml"));
}

// Alt and a letter reach one field or button of the editor, and one of the four-forms dialog.
TEST_F(OwnRecipesWindowTest, TheEditorAndTheFourFormsGiveEachFieldALetterOfItsOwn) {
    Start();
    QStringList dialogs;
    desktop->onDialog = [&dialogs](QDialog& d) {
        dialogs << d.metaObject()->className();
        // Runs for each dialog that opens, so the four-forms dialog is checked on the nested call
        // made during the editor's save.
        EXPECT_EQ(MnemonicClashes(WidgetCaptions(d)), QStringList())
            << dialogs.back().toStdString();
        if (auto* editor = qobject_cast<TEdytorFrm*>(&d)) {
            Child<QLineEdit>(d, "Tytul")->setText(QStringLiteral("Kasza"));
            AddCategory(d, QStringLiteral("Obiady"));
            SetCell(d, 0, 0, QStringLiteral("1"));
            // A unit the collection does not know, which makes the save below open the four-forms
            // dialog.
            SetCell(d, 0, 1, QStringLiteral("filiżanka"));
            SetCell(d, 0, 2, QStringLiteral("kapusta"));
            editor->PrzyciskiSave();
        }
        return 0;
    };
    window->Nowyprzepis1Click();
    EXPECT_EQ(dialogs, (QStringList{QStringLiteral("TEdytorFrm"), QStringLiteral("TFormyFrm")}));
}

// The four forms of a new unit: proposed from the word with the closest ending, and the
// preview follows what is typed.
TEST(FormyFrm, ProposesFromTheClosestEndingAndPreviewsAsTyped) {
    TKolekcja k;
    // "filiżanka" and "szklanka" share the ending "anka", so "szklanek" leads to "filiżanek".
    // "gram" shares no ending with it and is there as the wrong choice.
    k.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
    k.slwJednostki.Add({"g", "gram", "gramy", "gramów", "grama"});
    TSkladnik line;
    line.nazwa = "mleko";
    line.jednostka = Utf8ToCp1250("filiżanka");
    TFormyFrm dialog(k, line, true, {});
    EXPECT_EQ(dialog.Preview(), QStringLiteral("1 filiżanka mleko\n2 filiżanki mleko\n5 filiżanek "
                                               "mleko\n1/2 filiżanki mleko"));
    // This field is the form used after 5, so the preview's third line changes.
    dialog.findChild<QLineEdit*>(QStringLiteral("Dlm"))->setText(QStringLiteral("filiżanków"));
    EXPECT_TRUE(dialog.Preview().contains(QStringLiteral("5 filiżanków mleko")));
    // With one form left empty the dialog must not accept, or the dictionary would get an
    // incomplete word.
    dialog.findChild<QLineEdit*>(QStringLiteral("Mlm"))->clear();
    dialog.PrzyciskiAccepted();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace solvarin::test
