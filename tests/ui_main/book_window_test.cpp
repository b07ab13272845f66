// The shared book folder in the window: chosen, its recipes listed after the own ones, edited
// and saved into their own folder only, two versions offered to the cook, other machines'
// changes shown without a restart, the own recipes moved over.

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/book/book_folder.h"
#include "core/book/device_merge.h"
#include "core/model/program_folder.h"
#include "core/render/page_photo.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/common/path_text.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/page_resources.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 5000;
const QString kBookEntry = QStringLiteral("[Wspólna książka]");

// A recipe.json as the other app writes it (plain strings, no extension of ours).
std::string OtherAppsJson(const std::string& name, const std::string& step,
                          const std::string& category = "Zupy") {
    return R"({"@context": "http://schema.org", "@type": "Recipe", "name": ")" + name +
           R"(", "description": "", "recipeYield": 4, "recipeCategory": ")" + category +
           R"(", "keywords": "", "recipeIngredient": ["1 szklanka kapusta"], )"
           R"("recipeInstructions": [")" +
           step + R"("], "image": "", "url": ""})";
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Written aside and renamed in, as a sync engine brings a file.
    const fs::path temp = file.parent_path() / ".incoming.tmp";
    std::ofstream(temp, std::ios::binary) << bytes;
    fs::rename(temp, file);
}

class BookWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        book = root / "ksiazka";
        AddToBook("Barszcz", "Ugotuj buraki.");
        AddToBook("Kapu\u015Bniak", "Ugotuj kapust\u0119.");
    }
    void AddToBook(const std::string& name, const std::string& step) {
        WriteBytes(BookFolder::RecipeFile(book / name), OtherAppsJson(name, step));
    }
    // "Wspólna książka…" answered with the book folder.
    void ChooseBook() {
        desktop->folderName = PathText(book);
        window->Wspolnaksiazka1Click();
    }
    QString SelectedRecipe() const {
        return Find<QAbstractItemView>("ListView2")->currentIndex().data().toString();
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // Answers the editor with `fill`, then its save; the forms of a new word as offered.
    void AnswerEditor(const std::function<void(TEdytorFrm&)>& fill) {
        desktop->onDialog = [fill](QDialog& d) {
            if (auto* forms = qobject_cast<TFormyFrm*>(&d)) {
                forms->PrzyciskiAccepted();
                return forms->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            EXPECT_NE(editor, nullptr) << d.metaObject()->className();
            if (!editor)
                return 0;
            fill(*editor);
            editor->PrzyciskiSave();
            return editor->result();
        };
    }
    static void SetDescription(TEdytorFrm& editor, const QString& text) {
        editor.findChild<QPlainTextEdit*>(QStringLiteral("Opis"))->setPlainText(text);
    }
    std::string RecipeJson(const std::string& folder) const {
        return Bytes(BookFolder::RecipeFile(book / folder));
    }

    fs::path book;
};

TEST_F(BookWindowTest, ChosenBookIsListedAfterTheOwnRecipesShownAndKeptForTheNextStart) {
    SaveOwnRecipe("Moja zupa");
    Start();
    EXPECT_FALSE(CategoryCaptions().contains(kBookEntry));
    ChooseBook();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    EXPECT_TRUE(CategoryCaptions().contains(kBookEntry));
    EXPECT_TRUE(CategoryCaptions().contains(QStringLiteral("[Moje przepisy]")));
    // The delivered and own recipes first, the book's after them.
    const TKolekcja& k = window->przepisy();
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

    Stop();
    Start();
    EXPECT_TRUE(CategoryCaptions().contains(kBookEntry));
    SelectCategory(kBookEntry);
    EXPECT_EQ(RecipeCaptions().size(), 2);
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, AFolderThatCannotBeReadIsNamedAndTheOthersOpen) {
    WriteBytes(BookFolder::RecipeFile(book / "Zepsuty"), "{nie json");
    Start();
    ChooseBook();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors().front().contains(QStringLiteral("Zepsuty")));
    SelectCategory(kBookEntry);
    EXPECT_EQ(RecipeCaptions().size(), 2);
}

TEST_F(BookWindowTest, SavingAnEditedBookRecipeWritesOnlyItsFolder) {
    SaveOwnRecipe("Moja zupa");
    Start();
    ChooseBook();
    const std::string ownBefore = Bytes(Path("moje/przepisy.xml"));
    const std::string otherBefore = RecipeJson("Kapu\u015Bniak");
    const auto otherTime = fs::last_write_time(BookFolder::RecipeFile(book / "Kapu\u015Bniak"));
    SelectRecipe(QStringLiteral("Barszcz"));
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
    EXPECT_EQ(window->przepisy().przepisy.size(), 4u);
}

TEST_F(BookWindowTest, ANewTitleMovesTheFolderWithItsPhoto) {
    WriteBytes(BookFolder::PhotoFull(book / "Barszcz"), "jpeg");
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Barszcz"));
    AnswerEditor([](TEdytorFrm& e) {
        e.findChild<QLineEdit*>(QStringLiteral("Tytul"))->setText(QStringLiteral("Barszcz czysty"));
    });
    window->Edytujprzepis1Click();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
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
    window->Edytujprzepis1Click();
    EXPECT_NE(RecipeJson("Barszcz").find("\u2615"), std::string::npos);
    EXPECT_EQ(desktop->messages.size(), 0u);
    // Edited, the field loses it, and the cook is told which.
    AnswerEditor(
        [](TEdytorFrm& e) { SetDescription(e, QStringLiteral("Podawaj z kawą ?, gorący.")); });
    window->Edytujprzepis1Click();
    EXPECT_EQ(RecipeJson("Barszcz").find("\u2615"), std::string::npos);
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
    const Case cases[] = {
        {"changed outside, the cook keeps hers", false, QMessageBox::Yes, true},
        {"changed outside, the other machine's stays", false, QMessageBox::No, false},
        {"removed outside, the cook keeps hers", true, QMessageBox::Yes, true},
        {"removed outside, it stays removed", true, QMessageBox::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        AddToBook("Barszcz", "Ugotuj buraki.");
        Start();
        ChooseBook();
        SelectRecipe(QStringLiteral("Barszcz"));
        const std::string outside = OtherAppsJson("Barszcz", "Inaczej.");
        AnswerEditor([&](TEdytorFrm& e) {
            if (c.removedOutside)
                fs::remove_all(book / "Barszcz");
            else
                WriteBytes(BookFolder::RecipeFile(book / "Barszcz"), outside);
            SetDescription(e, QStringLiteral("Moja wersja."));
            desktop->answers = {c.answer};
        });
        window->Edytujprzepis1Click();
        ASSERT_GE(desktop->messages.size(), 1u);
        EXPECT_TRUE(desktop->messages.front().text.contains(QStringLiteral("innym urządzeniu")));
        const bool exists = fs::exists(BookFolder::RecipeFile(book / "Barszcz"));
        if (c.mineWritten) {
            ASSERT_TRUE(exists);
            EXPECT_NE(RecipeJson("Barszcz").find("Moja wersja."), std::string::npos);
        } else if (c.removedOutside) {
            EXPECT_FALSE(exists);
        } else {
            EXPECT_EQ(RecipeJson("Barszcz"), outside);
        }
        Stop();
        desktop->messages.clear();
        desktop->answers.clear();
    }
}

TEST_F(BookWindowTest, DeletingABookRecipeRemovesItsFilesAndKeepsOthers) {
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
    const Case cases[] = {
        {"this version stays", "KeepMine", {barszcz, kapusniak}, "Ugotuj buraki.", false},
        {"the other version stays", "TakeNew", {barszcz, kapusniak}, "Z drugiego.", false},
        {"both stay", "KeepBoth", {barszcz, second, kapusniak}, "Ugotuj buraki.", false},
        {"nothing decided: nothing deleted", "Skip", {marked, kapusniak}, "Ugotuj buraki.", true},
    };
    const fs::path copy = book / "Barszcz" / "recipe.sync-conflict-20270105-010203-ABCDEF7.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        fs::remove_all(book / "Barszcz (2)");
        AddToBook("Barszcz", "Ugotuj buraki.");
        WriteBytes(copy, OtherAppsJson("Barszcz", "Z drugiego."));
        Start();
        ChooseBook();
        SelectCategory(kBookEntry);
        EXPECT_EQ(RecipeCaptions(), (QStringList{marked, kapusniak}));
        QStringList shown;
        desktop->onDialog = [&](QDialog& d) {
            auto* clash = qobject_cast<ClashDialog*>(&d);
            EXPECT_NE(clash, nullptr) << d.metaObject()->className();
            if (!clash)
                return 0;
            // Both versions side by side before anything is chosen.
            shown << clash->findChild<QTextBrowser*>(QStringLiteral("Mine"))->toPlainText()
                  << clash->findChild<QTextBrowser*>(QStringLiteral("Arriving"))->toPlainText();
            EXPECT_TRUE(fs::exists(copy));
            clash->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
            return clash->result();
        };
        SelectRecipe(kapusniak);
        SelectRecipe(marked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kWaitMs));
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("Ugotuj buraki.")));
        EXPECT_TRUE(shown[1].contains(QStringLiteral("Z drugiego.")));
        QTest::qWait(50);
        EXPECT_EQ(desktop->dialogs, 1);
        EXPECT_EQ(RecipeCaptions(), c.listed);
        EXPECT_EQ(fs::exists(copy), c.copyLeft);
        EXPECT_NE(RecipeJson("Barszcz").find(c.kept), std::string::npos);
        EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
        // Undecided, the command offers the choice again.
        EXPECT_EQ(Action("Wybierzwersje1")->isEnabled(), c.copyLeft);
        Stop();
        desktop->dialogs = 0;
        desktop->onDialog = {};
    }
}

TEST_F(BookWindowTest, ARecipeArrivingFromAnotherMachineIsListedAndTheCooksPlaceKept) {
    Start();
    ChooseBook();
    SelectRecipe(QStringLiteral("Kapuśniak"));
    AddToBook("Żurek", "Zakwas.");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 3; }, kWaitMs));
    EXPECT_EQ(RecipeCaptions(), (QStringList{QStringLiteral("Barszcz"), QStringLiteral("Kapuśniak"),
                                             QStringLiteral("Żurek")}));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Kapuśniak"));
    // The shown recipe changed there: its page shows what arrived.
    AddToBook("Kapu\u015Bniak", "Gotuj dwa razy d\u0142u\u017Cej.");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return PageText().contains(QStringLiteral("dwa razy dłużej")); }, kWaitMs));
    EXPECT_EQ(SelectedRecipe(), QStringLiteral("Kapuśniak"));
    // And removed there: the page says so.
    fs::remove_all(book / "Kapu\u015Bniak");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecipeCaptions().size() == 2; }, kWaitMs));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, MovingTheOwnRecipesCopiesEachChecksItAndKeepsTheOwnFile) {
    SaveOwnRecipe("Moja zupa");
    SaveOwnRecipe("Moja kasza", "Obiady");
    Start();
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
    EXPECT_EQ(RecipeCaptions().size(), 4);
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Moja zupa")));

    // Moved again after one was edited in the book: that one is left as the book has it.
    const std::string edited =
        OtherAppsJson("Moja zupa", "Poprawiona na innym urz\u0105dzeniu.", "Zupy");
    WriteBytes(BookFolder::RecipeFile(book / "Moja zupa"), edited);
    desktop->messages.clear();
    window->Przeniesmoje1Click();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("1 z 2")))
        << desktop->messages.back().text.toStdString();
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("Moja zupa")));
    EXPECT_EQ(RecipeJson("Moja zupa"), edited);
}

TEST_F(BookWindowTest, AStoredBookFolderThatIsGoneIsSaidAndNotMadeAgain) {
    Start();
    ChooseBook();
    Stop();
    fs::remove_all(book);
    Start();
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
    SelectRecipe(QStringLiteral("Kapuśniak"));
    SelectRecipe(QStringLiteral("Barszcz"));
    auto* others = window->findChild<QLabel*>(QStringLiteral("komentarzeInnych"));
    ASSERT_NE(others, nullptr);
    EXPECT_TRUE(others->isVisibleTo(window.get()));
    EXPECT_TRUE(others->text().startsWith(QStringLiteral("kuchnia-babci, 20")))
        << others->text().toStdString();
    EXPECT_TRUE(others->text().contains(QStringLiteral("Dodaj czosnek.")));
    auto* box = Find<QPlainTextEdit>("komentarz");
    EXPECT_TRUE(box->toPlainText().isEmpty());
    box->setPlainText(QStringLiteral("Mniej soli."));
    SelectRecipe(QStringLiteral("Kapuśniak"));
    EXPECT_FALSE(others->isVisibleTo(window.get()));
    // This device's file holds the cook's comment; the other device's stays as it wrote it.
    std::vector<std::string> devices = folder.Devices();
    ASSERT_EQ(devices.size(), 2u);
    const std::vector<DeviceComment> all = RecipeComments(folder, "Barszcz");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].device, "kuchnia-babci");
    EXPECT_EQ(all[1].text, "Dodaj czosnek.\r\n");
    EXPECT_EQ(all[0].text.rfind("Mniej soli.", 0), 0u);
    EXPECT_FALSE(Exists("komentarze/Barszcz.txt"));
    SelectRecipe(QStringLiteral("Barszcz"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Mniej soli."));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
}

TEST_F(BookWindowTest, ABookPhotoIsAPictureThePageMayShow) {
    QImage photo(4, 3, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    WriteBytes(BookFolder::PhotoFull(book / "Barszcz"), bytes.toStdString());
    const QUrl address = QUrl::fromLocalFile(PathText(BookFolder::PhotoFull(book / "Barszcz")));
    Start();
    auto* view = Find<PageView>("WebBrowser1");
    // Outside the program's folders until the book is chosen.
    EXPECT_EQ(view->loadResource(QTextDocument::ImageResource, address).value<QImage>(),
              PageResources::MissingPicture());
    ChooseBook();
    const QImage shown = view->loadResource(QTextDocument::ImageResource, address).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(4, 3));
}

TEST_F(BookWindowTest, APhotoAddedToABookRecipeGoesIntoItsFolderAndItsFullPictureOpens) {
    std::string page = kPageTemplate;
    page.replace(page.find("<h1>{title}</h1>"), 16, "<h1>{title}</h1>{zdjecie}");
    WriteFile("data/szablon.html", page);
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const fs::path offered = root / "obiad.png";
    photo.save(QString::fromStdString(offered.string()), "PNG");
    Start();
    ChooseBook();
    ASSERT_EQ(SelectedRecipe(), QStringLiteral("Barszcz"));
    desktop->openName = PathText(offered);
    Action("Dodajzdjecie1")->trigger();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    // Beside the recipe's own recipe.json, where the other app looks for it.
    const fs::path dir = book / "Barszcz";
    for (const fs::path& file :
         {BookFolder::PhotoFull(dir), BookFolder::PhotoThumb(dir), BookFolder::PhotoThumb16(dir)})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_NE(ReadFile("data/temp.html").find("thumb.jpg"), std::string::npos);
    // The full picture lies in the book, outside the program's folders: the page opens it.
    ClickLink(QString::fromStdString(FileUrl(BookFolder::PhotoFull(dir))));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile(), BookFolder::PhotoFull(dir));
}

// A planned book recipe's event carries its address in the book; a delivered one's none.
TEST_F(BookWindowTest, ThePlansCalendarNamesABookRecipesAddressInTheBook) {
    WriteFile("plan.txt", "2\tBarszcz\r\n3\tZupa\r\n");
    Start();
    ChooseBook();
    desktop->exportName = PathText(root / "kalendarz");
    Action("EksportujPlan1")->trigger();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
    std::string text = ReadFile("kalendarz.ics");
    // Long lines are folded (CR LF and a space); unfolded, each property is one line.
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    const std::string url = "URL:" + FileUrl(BookFolder::RecipeFile(book / "Barszcz")) + "\r\n";
    EXPECT_NE(text.find(url), std::string::npos) << text;
    EXPECT_EQ(text.find("URL:", text.find("URL:") + 1), std::string::npos) << text;
}

} // namespace
} // namespace solvarin::test
