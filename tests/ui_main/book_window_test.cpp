// The shared book folder in the window: chosen, its recipes listed after the own ones, edited
// and saved into their own folder only, two versions offered to the cook, other machines'
// changes shown without a restart, the own recipes moved over.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/book/book_folder.h"
#include "core/book/device_merge.h"
#include "core/model/date_time.h"
#include "core/model/program_folder.h"
#include "core/plan/plan_days.h"
#include "core/plan/plan_file.h"
#include "core/plan/plan_page.h"
#include "core/plan/shopping_items.h"
#include "core/render/page_photo.h"
#include "core/text/text.h"
#include "tests/ui_support/picture_bytes.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/common/path_text.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/page_resources.h"
#include "ui/main/page_view.h"
#include "ui/plan/cook_dialog.h"
#include "ui/plan/plan_day_dialog.h"

namespace solvarin::test {
namespace {

namespace fs = std::filesystem;

// Upper bound for the waits on changed files. QTest::qWaitFor processes events and returns as soon
// as its condition holds, so only a failing wait takes the whole five seconds.
constexpr int kWaitMs = 5000;
// Compared with the window's category captions and passed to SelectCategory, so it has to match
// the shown text to the letter, brackets included.
const QString kBookEntry = QStringLiteral("[Wspólna książka]");

// A recipe.json as the other app writes it (plain strings, no extension of ours).
std::string OtherAppsJson(const std::string& name, const std::string& step,
                          const std::string& category = "Zupy") {
    // The arguments are pasted in without JSON escaping, so a name, step or category with a
    // quotation mark or a backslash would break the file. The step becomes the only element of
    // recipeInstructions, and every recipe gets the same single ingredient and a yield of 4, which
    // the plan test relies on.
    return R"({"@context": "http://schema.org", "@type": "Recipe", "name": ")" + name +
           R"(", "description": "", "recipeYield": 4, "recipeCategory": ")" + category +
           R"(", "keywords": "", "recipeIngredient": ["1 szklanka kapusta"], )"
           R"("recipeInstructions": [")" +
           step + R"("], "image": "", "url": ""})";
}

// Read in binary, so line ends are compared as they lie on the disk. A file that cannot be opened
// gives an empty string rather than a failure.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Missing folders are made first, so a test can name a recipe folder that does not exist yet. An
// existing file is replaced, which is how the tests imitate a change made on another machine.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Written aside and renamed in, as a sync engine brings a file.
    const fs::path temp = file.parent_path() / ".incoming.tmp";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes it
    // before the rename. The temporary file lies in the target's own folder, so the rename stays
    // within one file system and a running window cannot read a half-written recipe.json.
    std::ofstream(temp, std::ios::binary) << bytes;
    fs::rename(temp, file);
}

// Gives each test a book folder with two recipes, laid down before the window exists. A test adds
// what other machines wrote, calls Start and then ChooseBook, and checks both what the window
// shows and the bytes on the disk. Anything that depends on this machine's device folder has to
// come after ChooseBook.
class BookWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the book is placed under its root.
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        book = root / "ksiazka";
        AddToBook("Barszcz", "Ugotuj buraki.");
        AddToBook("Kapu\u015Bniak", "Ugotuj kapust\u0119.");
    }
    // The folder and the recipe inside it get the same name. Called again for the same name it
    // replaces only recipe.json, so other files in the folder stay.
    void AddToBook(const std::string& name, const std::string& step) {
        WriteBytes(BookFolder::RecipeFile(book / name), OtherAppsJson(name, step));
    }
    // "Wspólna książka…" answered with the book folder.
    void ChooseBook() {
        // Set before the click, since the folder is asked for while the click is being handled.
        desktop->folderName = PathText(book);
        window->Wspolnaksiazka1Click();
    }
    // With no current row the index is invalid and its data converts to an empty string, so a lost
    // selection shows up as a mismatch and not as a crash.
    QString SelectedRecipe() const {
        return Find<QAbstractItemView>("ListView2")->currentIndex().data().toString();
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // Answers the editor with `fill`, then its save; the forms of a new word as offered.
    void AnswerEditor(const std::function<void(TEdytorFrm&)>& fill) {
        // The handler stays in place for each later dialog until it is replaced, hence the copy of
        // `fill`. The forms dialog is looked for first: it can come up while the editor saves, and
        // must be accepted without running `fill` on it.
        desktop->onDialog = [fill](QDialog& d) {
            if (auto* forms = qobject_cast<TFormyFrm*>(&d)) {
                forms->PrzyciskiAccepted();
                return forms->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            // An unexpected dialog is recorded as a failure under its class name and answered with
            // 0, the value of QDialog::Rejected, so that the test goes on instead of hanging.
            EXPECT_NE(editor, nullptr) << d.metaObject()->className();
            if (!editor)
                return 0;
            fill(*editor);
            editor->PrzyciskiSave();
            return editor->result();
        };
    }
    static void SetDescription(TEdytorFrm& editor, const QString& text) {
        // Replaces the whole description, so a test passes the complete new text and not just an
        // addition.
        editor.findChild<QPlainTextEdit*>(QStringLiteral("Opis"))->setPlainText(text);
    }
    // Takes the folder's name, which is the title only as long as the two agree: a second recipe
    // of the same title lies in a folder such as "Barszcz (2)".
    std::string RecipeJson(const std::string& folder) const {
        return Bytes(BookFolder::RecipeFile(book / folder));
    }
    // The plan tab's rows as "TITLE=PORTIONS DAY", the day column as shown.
    QStringList PlanRows() const {
        QStringList rows;
        // An entry of another device has that device's name at the end of its day column, so a row
        // can be matched from both ends: "Barszcz=2 " at the start and "kuchnia-babci" at the end.
        // All three cells of a row must exist, as item() returns null for an empty one.
        auto* list = Find<QTableWidget>("ListViewPlan");
        for (int r = 0; r < list->rowCount(); ++r)
            rows.push_back(list->item(r, 0)->text() + "=" + list->item(r, 1)->text() + " " +
                           list->item(r, 2)->text());
        return rows;
    }
    // The device folder the window made for this machine (the other one is the test's).
    std::string ThisDevice() const {
        // Takes the first device folder that is not kOtherDevice, so it needs a book already
        // chosen and a test with no second foreign device.
        for (const std::string& device : BookFolder(book).Devices())
            if (device != kOtherDevice)
                return device;
        // ADD_FAILURE is used because the fatal assertions return without a value and do not
        // compile in a function that returns a string.
        ADD_FAILURE() << "no device folder of this machine";
        return {};
    }
    // An entry of today's plan as another device wrote it.
    static PlanEntry Today(const std::string& tytul, int portions, const std::string& id) {
        // The title comes in as UTF-8 and is kept as Windows-1250. The day is the local today at
        // the time of the call, and the id is the caller's, so entries made in one test are given
        // different ones.
        return {Utf8ToCp1250(tytul), portions, DayOf(LocalToday()), Meal::None, id};
    }
    // The texts of the messages shown so far.
    QStringList Messages() const {
        // The list grows over the whole test unless it is cleared, so a repeated refusal is
        // counted by filtering: one match after the first attempt, two after the second.
        QStringList texts;
        for (const MessageRequest& m : desktop->messages)
            texts.push_back(m.text);
        return texts;
    }
    // Runs "Co ugotuję?", the names in `ticks` set as given once the dialog is up, then OK;
    // what the dialog showed ticked when it opened.
    QStringList Cook(const std::map<QString, bool>& ticks) {
        QStringList shownTicks;
        // Queued before the command, because CoUgotuje1Click does not return until its dialog is
        // closed; the timer fires in the dialog's own event loop. Capturing by reference is sound
        // for the same reason: the locals outlive the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CookDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Read before any tick is changed, so the result tells what the stored pantries hold
            // and not what this call sets.
            shownTicks = dialog->Ticked();
            auto* list = dialog->findChild<QListWidget*>("ListBox1");
            // Rows whose text is not in `ticks` keep their state, so an empty map confirms the
            // dialog as it opened.
            for (int i = 0; i < list->count(); ++i)
                if (const auto tick = ticks.find(list->item(i)->text()); tick != ticks.end())
                    list->item(i)->setCheckState(tick->second ? Qt::Checked : Qt::Unchecked);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        window->CoUgotuje1Click();
        // Sorted, so the expected lists do not depend on the order of the dialog's rows.
        shownTicks.sort();
        return shownTicks;
    }
    // The refusals and the comment label are compared with this name written out in the tests, so
    // a change here has to be made in those strings too.
    static constexpr const char* kOtherDevice = "kuchnia-babci";

    fs::path book;
};

TEST_F(BookWindowTest, ChosenBookIsListedAfterTheOwnRecipesShownAndKeptForTheNextStart) {
    // Saved before Start, so that the window reads it along with the delivered database.
    SaveOwnRecipe("Moja zupa");
    Start();
    EXPECT_FALSE(CategoryCaptions().contains(kBookEntry));
    ChooseBook();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    EXPECT_TRUE(CategoryCaptions().contains(kBookEntry));
    EXPECT_TRUE(CategoryCaptions().contains(QStringLiteral("[Moje przepisy]")));
    // The delivered and own recipes first, the book's after them.
    const TKolekcja& k = window->przepisy();
    // One delivered recipe, one own and two from the book make four, at indexes 0, 1, 2 and 3. The
    // assertion is fatal because the lines below index into the vector.
    ASSERT_EQ(k.przepisy.size(), 4u);
    EXPECT_EQ(k.przepisy[1].tytul, "Moja zupa");
    EXPECT_TRUE(k.IsOwnRecipe(1));
    EXPECT_TRUE(k.IsBookRecipe(2));
    EXPECT_TRUE(k.IsBookRecipe(3));
    // Shown among the book's, the first of them opened.
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Barszcz"), QStringLiteral("Kapuśniak")}));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Barszcz"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Ugotuj buraki.")));
    SelectRecipe(QStringLiteral("Kapuśniak"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Ugotuj kapustę.")));
    // The book's recipes are in their categories too.
    SelectCategory(QStringLiteral("Zupy"));
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Barszcz")));
    // This machine's folder in the book, which no other app takes for a recipe.
    const BookFolder folder(book);
    EXPECT_EQ(folder.Devices().size(), 1u);
    EXPECT_TRUE(fs::exists(folder.IgnoreFile()));

    // The second start is not followed by ChooseBook: the book has to come back from the stored
    // choice alone.
    Stop();
    Start();
    EXPECT_TRUE(CategoryCaptions().contains(kBookEntry));
    SelectCategory(kBookEntry);
    EXPECT_EQ(RecipeCaptions().size(), 2);
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, AFolderThatCannotBeReadIsNamedAndTheOthersOpen) {
    // The text is not valid JSON, so the folder looks like a recipe but cannot be parsed. It is
    // there before the book is chosen, so the first reading meets it.
    WriteBytes(BookFolder::RecipeFile(book / "Zepsuty"), "{nie json");
    Start();
    ChooseBook();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors().front().contains(QStringLiteral("Zepsuty")));
    SelectCategory(kBookEntry);
    // Two and not three: the broken folder adds no entry and does not stop the two readable ones.
    EXPECT_EQ(RecipeCaptions().size(), 2);
}

TEST_F(BookWindowTest, SavingAnEditedBookRecipeWritesOnlyItsFolder) {
    SaveOwnRecipe("Moja zupa");
    Start();
    ChooseBook();
    // These copies are taken after the book was chosen, so that only what the edit writes can make
    // a difference below.
    const std::string ownBefore = Bytes(Path("moje/przepisy.xml"));
    const std::string otherBefore = RecipeJson("Kapu\u015Bniak");
    // The time is kept as well as the bytes, because rewriting the file with the same content
    // would pass a comparison of bytes alone and still make a sync engine send it again.
    const auto otherTime = fs::last_write_time(BookFolder::RecipeFile(book / "Kapu\u015Bniak"));
    SelectRecipe(QStringLiteral("Barszcz"));
    // Checked separately, since the test calls the slot directly and would otherwise get past a
    // disabled command.
    ASSERT_TRUE(Action("Edytujprzepis1")->isEnabled());
    AnswerEditor(
        [](TEdytorFrm& e) { SetDescription(e, QStringLiteral("Ugotuj buraki z octem.")); });
    window->Edytujprzepis1Click();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    EXPECT_NE(RecipeJson("Barszcz").find("z octem"), std::string::npos);
    // The other app's properties stay as it wrote them.
    EXPECT_NE(RecipeJson("Barszcz").find("\"url\""), std::string::npos);
    EXPECT_EQ(RecipeJson("Kapu\u015Bniak"), otherBefore);
    EXPECT_EQ(fs::last_write_time(BookFolder::RecipeFile(book / "Kapu\u015Bniak")), otherTime);
    EXPECT_EQ(Bytes(Path("moje/przepisy.xml")), ownBefore);
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Barszcz"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("z octem")));
    // Still four: the edited recipe takes the place of the old one and is not added beside it.
    EXPECT_EQ(window->przepisy().przepisy.size(), 4u);
}

TEST_F(BookWindowTest, ANewTitleMovesTheFolderWithItsPhoto) {
    // Four plain bytes and no real picture. The test only follows them from the old folder to the
    // new one, so nothing has to decode them.
    WriteBytes(BookFolder::PhotoFull(book / "Barszcz"), "jpeg");
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    AnswerEditor([](TEdytorFrm& e) {
        e.findChild<QLineEdit*>(QStringLiteral("Tytul"))->setText(QStringLiteral("Barszcz czysty"));
    });
    window->Edytujprzepis1Click();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    // The old folder must be gone: left behind, it would be listed as a second recipe.
    EXPECT_FALSE(fs::exists(book / "Barszcz"));
    EXPECT_EQ(Bytes(BookFolder::PhotoFull(book / "Barszcz czysty")), "jpeg");
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Barszcz czysty"), QStringLiteral("Kapuśniak")}));
}

TEST_F(BookWindowTest, AnEditedFieldsCharactersTheCollectionCannotHoldAreNamed) {
    // U+2615 (a hot drink) has no Windows-1250 byte.
    WriteBytes(BookFolder::RecipeFile(book / "Barszcz"),
               OtherAppsJson("Barszcz", "Podawaj z kaw\u0105 \u2615."));
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    // A field the cook leaves as it was keeps the character.
    AnswerEditor([](TEdytorFrm&) {});
    // The first round saves with no field touched, so the file must keep the character and no
    // message may appear.
    window->Edytujprzepis1Click();
    EXPECT_NE(RecipeJson("Barszcz").find("\u2615"), std::string::npos);
    EXPECT_EQ(desktop->messages.size(), 0u);
    // Edited, the field loses it, and the cook is told which.
    AnswerEditor(
        [](TEdytorFrm& e) { SetDescription(e, QStringLiteral("Podawaj z kawą ?, gorący.")); });
    // The new text has a plain question mark where the character stood and one word more, so the
    // field really differs from the stored step and is written anew.
    window->Edytujprzepis1Click();
    EXPECT_EQ(RecipeJson("Barszcz").find("\u2615"), std::string::npos);
    // Exactly one message over both saves. It names the character by its code point, as the
    // collection's own encoding has no way to show it.
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("U+2615")))
        << desktop->messages.back().text.toStdString();
}

TEST_F(BookWindowTest, TheEditorsRecipeChangedOnAnotherMachineIsNeverOverwrittenUnasked) {
    struct Case {
        const char* behaviour;
        bool removedOutside;
        QMessageBox::StandardButton answer;
        bool mineWritten;
    };
    // The four combinations of how the recipe changed outside and what the cook answers. With Yes
    // her text is in the file even if the recipe had been removed; with No the disk stays as the
    // other machine left it.
    const Case cases[] = {
        {"changed outside, the cook keeps hers", false, QMessageBox::Yes, true},
        {"changed outside, the other machine's stays", false, QMessageBox::No, false},
        {"removed outside, the cook keeps hers", true, QMessageBox::Yes, true},
        {"removed outside, it stays removed", true, QMessageBox::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The previous case may have changed or removed the recipe, so each one starts from the
        // same file.
        AddToBook("Barszcz", "Ugotuj buraki.");
        Start();
        ChooseBook();
        SelectRecipe(QStringLiteral("Barszcz"));
        const std::string outside = OtherAppsJson("Barszcz", "Inaczej.");
        // Runs with the editor already open and before its save, which is the moment that matters:
        // the window has read the old recipe, and the disk changes underneath it.
        AnswerEditor([&](TEdytorFrm& e) {
            if (c.removedOutside)
                fs::remove_all(book / "Barszcz");
            else
                WriteBytes(BookFolder::RecipeFile(book / "Barszcz"), outside);
            SetDescription(e, QStringLiteral("Moja wersja."));
            desktop->answers = {c.answer};
        });
        window->Edytujprzepis1Click();
        // The message about the other device has to be the first. More may follow, so the count is
        // only a lower bound that makes front() valid.
        ASSERT_GE(desktop->messages.size(), 1u);
        EXPECT_TRUE(desktop->messages.front().text.contains(QStringLiteral("innym urządzeniu")));
        const bool exists = fs::exists(BookFolder::RecipeFile(book / "Barszcz"));
        if (c.mineWritten) {
            ASSERT_TRUE(exists);
            EXPECT_NE(RecipeJson("Barszcz").find("Moja wersja."), std::string::npos);
        } else if (c.removedOutside) {
            EXPECT_FALSE(exists);
        } else {
            // Compared as whole bytes: the other machine's version must not even be reformatted.
            EXPECT_EQ(RecipeJson("Barszcz"), outside);
        }
        Stop();
        // The next case reads the first message again, so nothing of this one may remain.
        desktop->messages.clear();
        desktop->answers.clear();
    }
}

TEST_F(BookWindowTest, DeletingABookRecipeRemovesItsFilesAndKeepsOthers) {
    // A file the program did not write. It has to survive the deletion, and so its folder does
    // too.
    WriteBytes(book / "Barszcz" / "notatki.txt", "moje");
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    desktop->answers = {QMessageBox::Yes};
    window->Usunprzepis1Click();
    EXPECT_TRUE(desktop->messages.front().text.contains(QStringLiteral("wspólnej książki")));
    EXPECT_FALSE(fs::exists(BookFolder::RecipeFile(book / "Barszcz")));
    EXPECT_EQ(Bytes(book / "Barszcz" / "notatki.txt"), "moje");
    EXPECT_TRUE(fs::exists(BookFolder::RecipeFile(book / "Kapu\u015Bniak")));
    // One delivered and two book recipes were loaded, so two are left. The folder that still holds
    // the notes no longer counts as a recipe.
    EXPECT_EQ(window->przepisy().przepisy.size(), 2u);
}

TEST_F(BookWindowTest, ARecipeWithAConflictCopySaysTwoVersionsAndTheCookChooses) {
    struct Case {
        const char* behaviour;
        const char* button; // of the clash dialog
        QStringList listed;
        const char* kept; // the step of Barszcz afterwards
        bool copyLeft;
    };
    const QString barszcz = QStringLiteral("Barszcz");
    const QString marked = QStringLiteral("Barszcz — Dwie wersje");
    const QString second = QStringLiteral("Barszcz (2)");
    const QString kapusniak = QStringLiteral("Kapuśniak");
    // Only "Skip" leaves the conflict copy and the mark in the title. "KeepBoth" keeps this
    // version in recipe.json and lists the other one as "Barszcz (2)", so there too the copy file
    // is gone.
    const Case cases[] = {
        {"this version stays", "KeepMine", {barszcz, kapusniak}, "Ugotuj buraki.", false},
        {"the other version stays", "TakeNew", {barszcz, kapusniak}, "Z drugiego.", false},
        {"both stay", "KeepBoth", {barszcz, second, kapusniak}, "Ugotuj buraki.", false},
        {"nothing decided: nothing deleted", "Skip", {marked, kapusniak}, "Ugotuj buraki.", true},
    };
    // The copy lies in the recipe's own folder beside recipe.json, with the conflict mark between
    // the file's stem and its extension.
    const fs::path copy = book / "Barszcz" / "recipe.sync-conflict-20270105-010203-ABCDEF7.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Left over from the case in which both stay; it would make the next list one recipe too
        // long.
        fs::remove_all(book / "Barszcz (2)");
        AddToBook("Barszcz", "Ugotuj buraki.");
        WriteBytes(copy, OtherAppsJson("Barszcz", "Z drugiego."));
        Start();
        ChooseBook();
        SelectCategory(kBookEntry);
        EXPECT_EQ(RecipeCaptions(), (QStringList{marked, kapusniak}));
        QStringList shown;
        // Captures `shown`, a local of this round, so the handler is cleared at the end of the
        // loop body before the next round begins.
        desktop->onDialog = [&](QDialog& d) {
            auto* clash = qobject_cast<ClashDialog*>(&d);
            EXPECT_NE(clash, nullptr) << d.metaObject()->className();
            if (!clash)
                return 0;
            // Both versions side by side before anything is chosen.
            shown << clash->findChild<QTextBrowser*>(QStringLiteral("Mine"))->toPlainText()
                  << clash->findChild<QTextBrowser*>(QStringLiteral("Arriving"))->toPlainText();
            // Merely opening the dialog must not delete anything; the copy may go only once a
            // button is pressed.
            EXPECT_TRUE(fs::exists(copy));
            clash->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
            return clash->result();
        };
        // The marked recipe is the first of the book and may already be the current one, so
        // another is selected first to make the next selection a real change.
        SelectRecipe(kapusniak);
        SelectRecipe(marked);
        // The dialog need not open within the selection itself, so the test waits until the
        // handler has filled `shown`.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kWaitMs));
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("Ugotuj buraki.")));
        EXPECT_TRUE(shown[1].contains(QStringLiteral("Z drugiego.")));
        // Lets the window finish its work after the dialog and gives a mistaken second dialog time
        // to appear before the count is checked.
        QTest::qWait(50);
        EXPECT_EQ(desktop->dialogs, 1);
        EXPECT_EQ(RecipeCaptions(), c.listed);
        EXPECT_EQ(fs::exists(copy), c.copyLeft);
        EXPECT_NE(RecipeJson("Barszcz").find(c.kept), std::string::npos);
        EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
        // Undecided, the command offers the choice again.
        EXPECT_EQ(Action("Wybierzwersje1")->isEnabled(), c.copyLeft);
        Stop();
        // Each round expects exactly one dialog, so the count starts again from zero.
        desktop->dialogs = 0;
        desktop->onDialog = {};
    }
}

TEST_F(BookWindowTest, ARecipeArrivingFromAnotherMachineIsListedAndTheCooksPlaceKept) {
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Kapuśniak"));
    // From here on the test only changes files and makes no call into the window, so what is shown
    // next comes from the window noticing the change by itself.
    AddToBook("Żurek", "Zakwas.");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 3; }, kWaitMs));
    EXPECT_EQ(RecipeCaptions(), (QStringList{QStringLiteral("Barszcz"), QStringLiteral("Kapuśniak"),
                                             QStringLiteral("Żurek")}));
    // The list has been filled again with one more recipe, yet the cook's selection must not jump
    // to the first row.
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Kapuśniak"));
    // The shown recipe changed there: its page shows what arrived.
    AddToBook("Kapu\u015Bniak", "Gotuj dwa razy d\u0142u\u017Cej.");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return PageText().contains(QStringLiteral("dwa razy dłużej")); }, kWaitMs));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Kapuśniak"));
    // And removed there: the page says so.
    fs::remove_all(book / "Kapu\u015Bniak");
    // The list held three recipes after the arrival and falls back to two without the removed one,
    // although that was the one being shown.
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, MovingTheOwnRecipesCopiesEachChecksItAndKeepsTheOwnFile) {
    SaveOwnRecipe("Moja zupa");
    SaveOwnRecipe("Moja kasza", "Obiady");
    Start();
    // With no book chosen there is nowhere to move to, so the command starts out disabled.
    EXPECT_FALSE(Action("Przeniesmoje1")->isEnabled());
    ChooseBook();
    const std::string ownBefore = Bytes(Path("moje/przepisy.xml"));
    window->Przeniesmoje1Click();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("2 z 2")))
        << desktop->messages.back().text.toStdString();
    EXPECT_TRUE(fs::exists(BookFolder::RecipeFile(book / "Moja zupa")));
    EXPECT_TRUE(fs::exists(BookFolder::RecipeFile(book / "Moja kasza")));
    EXPECT_EQ(Bytes(Path("moje/przepisy.xml")), ownBefore);
    SelectCategory(kBookEntry);
    // The two recipes the book began with and the two copied into it.
    EXPECT_EQ(RecipeCaptions().size(), 4);
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Moja zupa")));

    // Moved again after one was edited in the book: that one is left as the book has it.
    const std::string edited =
        OtherAppsJson("Moja zupa", "Poprawiona na innym urz\u0105dzeniu.", "Zupy");
    // Written straight to the disk, as by another machine, so the book's version now differs from
    // the own one of the same title.
    WriteBytes(BookFolder::RecipeFile(book / "Moja zupa"), edited);
    desktop->messages.clear();
    window->Przeniesmoje1Click();
    ASSERT_EQ(desktop->messages.size(), 1u);
    // Of the two own recipes only "Moja kasza" is counted this time. "Moja zupa" differs in the
    // book, so it is named in the message and not overwritten.
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("1 z 2")))
        << desktop->messages.back().text.toStdString();
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("Moja zupa")));
    EXPECT_EQ(RecipeJson("Moja zupa"), edited);
}

TEST_F(BookWindowTest, AStoredBookFolderThatIsGoneIsSaidAndNotMadeAgain) {
    Start();
    ChooseBook();
    Stop();
    // Removed while no window runs, so the next start meets a stored path that leads nowhere.
    fs::remove_all(book);
    Start();
    // Making the folder anew would present an empty book as the real one, for instance when a
    // shared drive is just not there.
    EXPECT_FALSE(fs::exists(book));
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors().front().contains(QStringLiteral("Nie ma folderu")));
    EXPECT_FALSE(CategoryCaptions().contains(kBookEntry));
}

TEST_F(BookWindowTest, CommentsGoToThisDevicesFilesAndTheOtherDevicesAreShownBeside) {
    const BookFolder folder(book);
    SaveDeviceComment(folder, "kuchnia-babci", "Barszcz", "Dodaj czosnek.");
    Start();
    ChooseBook();
    // Going to another recipe and back makes the selection of "Barszcz" a real change, whichever
    // recipe was open after the book was chosen.
    SelectRecipe(QStringLiteral("Kapuśniak"));
    SelectRecipe(QStringLiteral("Barszcz"));
    auto* others = window->findChild<QLabel*>(QStringLiteral("komentarzeInnych"));
    ASSERT_NE(others, nullptr);
    EXPECT_TRUE(others->isVisibleTo(window.get()));
    // Only the device's name and the first two digits of the year are checked, since the rest of
    // the date depends on when the test runs.
    EXPECT_TRUE(others->text().startsWith(QStringLiteral("kuchnia-babci, 20")))
        << others->text().toStdString();
    EXPECT_TRUE(others->text().contains(QStringLiteral("Dodaj czosnek.")));
    auto* box = Find<QPlainTextEdit>("komentarz");
    // The other device's comment is shown in the label only. In the box it would be saved again as
    // this cook's own.
    EXPECT_TRUE(box->toPlainText().isEmpty());
    box->setPlainText(QStringLiteral("Mniej soli."));
    // Leaving the recipe is what saves the comment; the test gives no separate save command.
    SelectRecipe(QStringLiteral("Kapuśniak"));
    EXPECT_FALSE(others->isVisibleTo(window.get()));
    // This device's file holds the cook's comment; the other device's stays as it wrote it.
    std::vector<std::string> devices = folder.Devices();
    ASSERT_EQ(devices.size(), 2u);
    const std::vector<DeviceComment> all = RecipeComments(folder, "Barszcz");
    // This device's comment comes first and the other's second. The other text was saved without a
    // line end and reads back with CR LF.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].device, "kuchnia-babci");
    EXPECT_EQ(all[1].text, "Dodaj czosnek.\r\n");
    // Checks only how the text begins, so the line end added on saving does not matter.
    EXPECT_EQ(all[0].text.rfind("Mniej soli.", 0), 0u);
    EXPECT_FALSE(Exists("komentarze/Barszcz.txt"));
    SelectRecipe(QStringLiteral("Barszcz"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Mniej soli."));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, ABookPhotoIsAPictureThePageMayShow) {
    WriteBytes(BookFolder::PhotoFull(book / "Barszcz"), PictureBytes(4, 3, Qt::red).toStdString());
    const QUrl address = QUrl::fromLocalFile(PathText(BookFolder::PhotoFull(book / "Barszcz")));
    Start();
    auto* view = Find<PageView>("WebBrowser1");
    // Outside the program's folders until the book is chosen.
    EXPECT_EQ(view->loadResource(QTextDocument::ImageResource, address).value<QImage>(),
              PageResources::MissingPicture());
    ChooseBook();
    // The same address as before. Choosing the book is the only thing that changed, so it is what
    // lets the page read from this folder.
    const QImage shown = view->loadResource(QTextDocument::ImageResource, address).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(4, 3));
}

TEST_F(BookWindowTest, APhotoAddedToABookRecipeGoesIntoItsFolderAndItsFullPictureOpens) {
    std::string page = kPageTemplate;
    // The 16 is the length of "<h1>{title}</h1>": 4 + 7 + 5. The text is put back with the photo's
    // placeholder after it. If the template had no such heading, find would give npos and replace
    // would throw.
    page.replace(page.find("<h1>{title}</h1>"), 16, "<h1>{title}</h1>{zdjecie}");
    WriteFile("data/szablon.html", page);
    const fs::path offered = root / "obiad.png";
    WriteBytes(offered, PictureBytes(320, 240, Qt::darkGreen).toStdString());
    Start();
    ChooseBook();
    // Choosing the book already opened its first recipe, and the photo goes to whichever recipe is
    // selected, so this has to hold before the command runs.
    ASSERT_EQ(SelectedRecipe(), QStringLiteral("Barszcz"));
    desktop->openName = PathText(offered);
    Action("Dodajzdjecie1")->trigger();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    // Beside the recipe's own recipe.json, where the other app looks for it.
    const fs::path dir = book / "Barszcz";
    for (const fs::path& file :
         {BookFolder::PhotoFull(dir), BookFolder::PhotoThumb(dir), BookFolder::PhotoThumb16(dir)})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    // The page uses the smaller picture; the full one is reached through its link, which is
    // followed next.
    EXPECT_NE(ReadFile("data/temp.html").find("thumb.jpg"), std::string::npos);
    // The full picture lies in the book, outside the program's folders: the page opens it.
    ClickLink(QString::fromStdString(FileUrl(BookFolder::PhotoFull(dir))));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile(), BookFolder::PhotoFull(dir));
}

// A planned book recipe's event carries its address in the book; a delivered one's none.
TEST_F(BookWindowTest, ThePlansCalendarNamesABookRecipesAddressInTheBook) {
    // While a book is chosen the plan is the devices' plans in it.
    SaveDevicePlan(BookFolder(book), kOtherDevice, {{"Barszcz", 2}, {"Zupa", 3}});
    Start();
    ChooseBook();
    // Given without an extension; the file read below shows that the export adds ".ics" itself.
    desktop->exportName = PathText(root / "kalendarz");
    Action("EksportujPlan1")->trigger();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    std::string text = ReadFile("kalendarz.ics");
    // Long lines are folded (CR LF and a space); unfolded, each property is one line.
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    // The line end belongs to the searched text, so the address has to end there and not merely
    // begin like this. It is also why the folded lines must be joined first.
    const std::string url = "URL:" + FileUrl(BookFolder::RecipeFile(book / "Barszcz")) + "\r\n";
    EXPECT_NE(text.find(url), std::string::npos) << text;
    // Looks for a second "URL:" after the first one. This proves exactly one only together with
    // the check above: with none at all, npos + 1 wraps to 0 and the search again finds nothing.
    EXPECT_EQ(text.find("URL:", text.find("URL:") + 1), std::string::npos) << text;
}

// Another device's plan is shown beside this one's, its entries marked with the device; the
// cook's new entry goes into this device's file only, the other's file and the program's own
// plan untouched.
TEST_F(BookWindowTest, BothDevicesPlansAreShownAndAnEntryAddedGoesIntoThisDevicesFileOnly) {
    const BookFolder folder(book);
    SaveDevicePlan(folder, kOtherDevice, {Today("Barszcz", 2, "a1")});
    const std::string othersBytes = Bytes(folder.DevicePlan(kOtherDevice));
    Start();
    ChooseBook();
    QStringList rows = PlanRows();
    ASSERT_EQ(rows.size(), 1) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].startsWith("Barszcz=2 ")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].endsWith(QString::fromLatin1(kOtherDevice)))
        << rows.join('\n').toStdString();
    // Accepts the day dialog with what it offers and rejects any other. The cast to int gives the
    // handler the result type it needs in place of the dialog's enum.
    desktop->onDialog = [](QDialog& dialog) {
        return int(dynamic_cast<PlanDayDialog*>(&dialog) ? QDialog::Accepted : QDialog::Rejected);
    };
    SelectRecipe(QStringLiteral("Kapuśniak"));
    Action("DodajDoPlanu1")->trigger();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    rows = PlanRows();
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
    EXPECT_EQ(rows.filter(QString::fromLatin1(kOtherDevice)).size(), 1)
        << rows.join('\n').toStdString();
    // The day dialog was accepted unchanged, so the portions are the recipe's own yield, the 4
    // written by OtherAppsJson.
    EXPECT_EQ(rows.filter(QStringLiteral("Kapuśniak=4")).size(), 1)
        << rows.join('\n').toStdString();
    const std::vector<PlanEntry> mine = LoadPlan(folder.DevicePlan(ThisDevice()));
    // One entry and not two: the other device's entry is shown here but must not be copied into
    // this device's file.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(Cp1250ToUtf8(mine[0].tytul), "Kapu\u015Bniak");
    EXPECT_FALSE(mine[0].id.empty());
    EXPECT_EQ(Bytes(folder.DevicePlan(kOtherDevice)), othersBytes);
    EXPECT_FALSE(Exists("plan.txt"));
    // Both devices' entries, each once, when the window starts again.
    Stop();
    Start();
    // The rows are put together from two files. An entry stored in both would make the count
    // exceed two.
    EXPECT_EQ(PlanRows().size(), 2) << PlanRows().join('\n').toStdString();
}

// Removing, changing the portions of or clearing another device's entry is refused with the
// device named: its file stays as that device wrote it, and this device's entries go.
TEST_F(BookWindowTest, AnotherDevicesPlanEntryIsNotRemovedOrChangedHere) {
    const BookFolder folder(book);
    SaveDevicePlan(folder, kOtherDevice, {Today("Barszcz", 2, "a1")});
    const std::string othersBytes = Bytes(folder.DevicePlan(kOtherDevice));
    const QString refusal = QStringLiteral("Ten wpis dodano na innym urządzeniu (kuchnia-babci); "
                                           "zmienić go można tam.");
    Start();
    ChooseBook();
    ASSERT_EQ(PlanRows().size(), 1);
    // Removal works on the current row, so the other device's entry is made current first.
    Find<QTableWidget>("ListViewPlan")->setCurrentCell(0, 0);
    window->PlanUsunClick();
    EXPECT_EQ(Messages().filter(refusal).size(), 1) << Messages().join('\n').toStdString();
    // Row 0 is asked to go from 2 to 5 portions. The refusal is the same text as for removal, so
    // the count of matching messages rises to two.
    window->PlanPortionsChange(0, 5);
    EXPECT_EQ(Messages().filter(refusal).size(), 2) << Messages().join('\n').toStdString();
    EXPECT_EQ(PlanRows().size(), 1);
    EXPECT_TRUE(PlanRows()[0].startsWith("Barszcz=2 ")) << PlanRows().join('\n').toStdString();
    EXPECT_EQ(Bytes(folder.DevicePlan(kOtherDevice)), othersBytes);
    // Wyczyść takes this device's entries and says the other's stayed.
    desktop->onDialog = [](QDialog& dialog) {
        return int(dynamic_cast<PlanDayDialog*>(&dialog) ? QDialog::Accepted : QDialog::Rejected);
    };
    // An entry of this device's own is needed here, or clearing the plan would have nothing to
    // take away.
    SelectRecipe(QStringLiteral("Kapuśniak"));
    Action("DodajDoPlanu1")->trigger();
    ASSERT_EQ(PlanRows().size(), 2);
    desktop->answers = {QMessageBox::Yes};
    window->PlanWyczyscClick();
    EXPECT_EQ(PlanRows().size(), 1) << PlanRows().join('\n').toStdString();
    EXPECT_TRUE(LoadPlan(folder.DevicePlan(ThisDevice())).empty());
    EXPECT_EQ(Bytes(folder.DevicePlan(kOtherDevice)), othersBytes);
    EXPECT_TRUE(Messages().last().contains(QStringLiteral("(kuchnia-babci) zostały w planie")))
        << Messages().join('\n').toStdString();
}

// The favourites are every device's: this device's star adds to its own file, and a favourite
// another device holds is not taken away here.
TEST_F(BookWindowTest, FavouritesAreEveryDevicesAndAnotherDevicesStaysUnlessRemovedThere) {
    const BookFolder folder(book);
    SaveDeviceNames(folder, kOtherDevice, BookNameList::Favourites, {"Barszcz"});
    const std::string othersBytes = Bytes(folder.DeviceFavourites(kOtherDevice));
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    EXPECT_TRUE(Action("Ulubiony1")->isChecked());
    Action("Ulubiony1")->trigger();
    // Triggering a checkable action flips its state before the handler runs, so the star is
    // checked here only because the window sets it back after refusing.
    EXPECT_TRUE(Action("Ulubiony1")->isChecked());
    EXPECT_EQ(Messages().filter(QStringLiteral("na innym urządzeniu (kuchnia-babci)")).size(), 1)
        << Messages().join('\n').toStdString();
    EXPECT_EQ(Bytes(folder.DeviceFavourites(kOtherDevice)), othersBytes);
    SelectRecipe(QStringLiteral("Kapuśniak"));
    EXPECT_FALSE(Action("Ulubiony1")->isChecked());
    Action("Ulubiony1")->trigger();
    EXPECT_TRUE(Action("Ulubiony1")->isChecked());
    // Holds only the newly starred recipe: "Barszcz" is shown as a favourite because of the other
    // device's file and must not be written into this one.
    EXPECT_EQ(LoadNameList(folder.DeviceFavourites(ThisDevice())),
              std::vector<std::string>{Utf8ToCp1250("Kapu\u015Bniak")});
    // One name from each device's file.
    EXPECT_EQ(MergedNames(folder, BookNameList::Favourites).size(), 2u);
    // This device's own favourite goes again.
    Action("Ulubiony1")->trigger();
    EXPECT_FALSE(Action("Ulubiony1")->isChecked());
    EXPECT_TRUE(LoadNameList(folder.DeviceFavourites(ThisDevice())).empty());
    EXPECT_FALSE(Exists("ulubione.txt"));
    // One error is expected and not none: the refusal to unstar "Barszcz". Starring and unstarring
    // this device's own favourite adds no other.
    EXPECT_TRUE(desktop->Errors().size() == 1) << desktop->Errors().join('\n').toStdString();
}

// Another device's files arriving while the window runs: its plan entries, its favourite and
// its comment of the shown recipe are shown without a restart.
TEST_F(BookWindowTest, AnotherDevicesFilesArrivingWhileTheWindowRunsAreShown) {
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    // The plan and the star start out empty, so whatever appears later can only come from the
    // files written below.
    ASSERT_TRUE(PlanRows().isEmpty());
    ASSERT_FALSE(Action("Ulubiony1")->isChecked());
    const BookFolder folder(book);
    SaveDevicePlan(folder, kOtherDevice, {Today("Barszcz", 3, "b1"), Today("Bigos", 2, "b2")});
    // Each file is waited for before the next is written, so a change that goes unnoticed fails at
    // its own step and is not covered up by the reload for a later one.
    EXPECT_TRUE(QTest::qWaitFor([this] { return PlanRows().size() == 2; }, kWaitMs))
        << PlanRows().join('\n').toStdString();
    SaveDeviceNames(folder, kOtherDevice, BookNameList::Favourites, {"Barszcz"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return Action("Ulubiony1")->isChecked(); }, kWaitMs));
    SaveDeviceComment(folder, kOtherDevice, "Barszcz", "Dodaj czosnek.");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Looked up on every poll and checked for null, so the wait does not depend on the
            // label existing from the start.
            auto* others = window->findChild<QLabel*>(QStringLiteral("komentarzeInnych"));
            return others && others->text().contains(QStringLiteral("Dodaj czosnek."));
        },
        kWaitMs));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

// The pantry is every device's: what the cook ticks anew goes into this device's file, and
// what another device holds stays ticked there, said so.
TEST_F(BookWindowTest, ThePantryIsEveryDevicesAndWhatAnotherDeviceHoldsStays) {
    // Two delivered recipes with one ingredient each, so the dialog has both "kapusta" and "mąka"
    // to offer: one held by the other device, the other by nobody yet.
    WriteDatabase(
        "db1.xml",
        kUnits + std::string("<przepisy>") +
            Recipe("Bigos", "4", Category("Obiady") + Ingredient("kapusta", "1", "szklanka")) +
            Recipe("Pierogi", "2", Category("Obiady") + Ingredient("m\u0105ka", "1", "szklanka")) +
            "</przepisy>");
    const BookFolder folder(book);
    SaveDeviceNames(folder, kOtherDevice, BookNameList::Pantry, {"kapusta"});
    const std::string othersBytes = Bytes(folder.DevicePantry(kOtherDevice));
    Start();
    ChooseBook();
    // The result is what was ticked when the dialog opened, before these changes: only the other
    // device's "kapusta". The same call then ticks "mąka" and tries to untick "kapusta".
    EXPECT_EQ(Cook({{QStringLiteral("mąka"), true}, {QStringLiteral("kapusta"), false}}),
              QStringList{QStringLiteral("kapusta")});
    // Only the newly ticked name is written. "kapusta" was already ticked through the other device
    // and must not become this device's own as well.
    EXPECT_EQ(LoadNameList(folder.DevicePantry(ThisDevice())),
              std::vector<std::string>{Utf8ToCp1250("m\u0105ka")});
    EXPECT_EQ(Bytes(folder.DevicePantry(kOtherDevice)), othersBytes);
    EXPECT_FALSE(Exists("spizarnia.txt"));
    EXPECT_EQ(Messages().filter(QStringLiteral("na innym urządzeniu (kuchnia-babci)")).size(), 1)
        << Messages().join('\n').toStdString();
    // An empty map changes nothing, so this run just reads the merged pantry: "mąka" from this
    // device, and "kapusta" still ticked although it was unticked before.
    EXPECT_EQ(Cook({}), (QStringList{QStringLiteral("kapusta"), QStringLiteral("mąka")}));
}

// The shopping list made from the plan while a book is chosen, and its ticks, are this
// device's files in the book; the program folder's stay as they were.
TEST_F(BookWindowTest, TheShoppingListAndItsTicksAreThisDevicesFilesInTheBook) {
    SaveDevicePlan(BookFolder(book), kOtherDevice, {Today("Barszcz", 2, "a1")});
    // The list is made from the real template, taken from the source tree. copy_file without
    // options throws if the target exists, so the fixture must not have put one there.
    fs::copy_file(fs::path(SOLVARIN_SOURCE_DIR) / "data" / "szablon_lista.html",
                  Path("data/szablon_lista.html"));
    Start();
    ChooseBook();
    Find<QPushButton>("ButtonLista")->click();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    const ShoppingFiles mine = BookFolder(book).DeviceShopping(ThisDevice());
    // Both files have to exist, although nothing on the list has been ticked yet.
    EXPECT_TRUE(fs::is_regular_file(mine.items));
    EXPECT_TRUE(fs::is_regular_file(mine.ticks));
    // The only planned entry was written by the other device, so a list with items shows that the
    // merged plan is what gets bought for, not just this device's part.
    EXPECT_FALSE(LoadShoppingItems(mine.items).items.empty());
    EXPECT_FALSE(Exists("zakupy.txt"));
    EXPECT_FALSE(Exists("zakupy_lista.txt"));
}

} // namespace
} // namespace solvarin::test
