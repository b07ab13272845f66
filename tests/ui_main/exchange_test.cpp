// "Importuj przepis…" from a saved page to a saved own recipe, and "Eksportuj…" as JSON-LD and
// as our own database file, driven through the real editor offscreen.

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "core/text/text.h"
#include "jsonld/recipe_json.h"
#include "tests/support/local_http_server.h"
#include "tests/support/temp_folder.h"
#include "tests/ui_support/past_review.h"
#include "tests/ui_support/test_environment.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/import_review_dialog.h"

namespace solvarin::test {
namespace {

// Takes recipes into the program and out again through the main window's own commands, with a fake
// desktop in place of the user. A test sets desktop->openName, exportName or the clipboard, gives
// onDialog a handler that answers the dialogs, and then calls the menu's click method, which
// returns once all of that is done. Results are read from the recipe list, the page, the written
// files and the recorded messages. The sample pages and the database come from the source tree,
// whose root the build passes in as a macro.
const std::filesystem::path kSource(SOLVARIN_SOURCE_DIR);

// Puts a copy of the real database into the test's own folder, so that the categories and titles
// are those of the program while the tests write only to the copy. A test calls Start() itself,
// after it has added whatever files the window should find.
class ExchangeWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        TempFolder::Write(root / "data" / "db1.xml",
                          TempFolder::Read(kSource / "data" / "db1.xml"));
    }
};

TEST_F(ExchangeWindowTest, ASavedPageOpensInTheEditorMarkedAndSavesAsAnOwnRecipe) {
    Start();
    desktop->openName = QString::fromStdString(
        (kSource / "tests" / "jsonld" / "pages" / "graph_page.html").string());
    QStringList marked;
    int forms = 0;
    // The editor and the TFormyFrm dialog both arrive at this one handler, so it tells them apart
    // by type. What it returns becomes the dialog's result.
    desktop->onDialog = PastReview([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormyFrm*>(&d)) {
            ++forms;
            f->PrzyciskiAccepted();
            return f->result();
        }
        auto* editor = qobject_cast<TEdytorFrm*>(&d);
        EXPECT_NE(editor, nullptr);
        auto* table = editor->findChild<QTableWidget*>(QStringLiteral("Skladniki"));
        // Row 6 serves as the sample of an unmarked row: a cell in column 2 whose background
        // differs from it counts as marked. If the page's ingredients change, that row has to
        // remain an ordinary one.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 2) &&
                table->item(row, 2)->background() != table->item(6, 2)->background())
                marked << table->item(row, 2)->text();
        // The marks are gathered first, while the table still stands as the import filled it.
        editor->PrzyciskiSave();
        return editor->result();
    });
    window->Importujprzepis1Click();
    EXPECT_EQ(marked, QStringList{QStringLiteral("zakwasu na żurek")});
    EXPECT_EQ(forms, 1); // the one new word
    EXPECT_TRUE(Exists("moje/przepisy.xml"));
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Żurek na zakwasie z białą kiełbasą")));
    EXPECT_TRUE(PageText().contains(QStringLiteral("kiełbasy białej")));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Źródło: https://kuchnia-pod-lipa.example")));
}

TEST_F(ExchangeWindowTest, APageWithoutARecipeSaysSoAndOpensNothing) {
    Start();
    desktop->openName = QString::fromStdString(
        (kSource / "tests" / "jsonld" / "pages" / "no_recipe.html").string());
    window->Importujprzepis1Click();
    // The page is turned down before a dialog opens, so the cook meets only the message.
    EXPECT_EQ(desktop->dialogs, 0);
    ASSERT_FALSE(desktop->messages.empty());
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("nie ma przepisu")));
}

TEST_F(ExchangeWindowTest, JsonLdFromTheClipboardOpensTheEditor) {
    Start();
    // The clipboard holds the JSON as plain text, with no web page around it.
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        TempFolder::Read(kSource / "tests" / "jsonld" / "pages" / "array_top.json")));
    QString title;
    desktop->onDialog = PastReview([&](QDialog& d) {
        title = d.findChild<QLineEdit*>(QStringLiteral("Tytul"))->text();
        return 0; // cancelled: nothing saved
    });
    window->Wklejprzepis1Click();
    EXPECT_EQ(title, QStringLiteral("Placki ziemniaczane"));
    EXPECT_FALSE(Exists("moje/przepisy.xml"));
}

TEST_F(ExchangeWindowTest, AWebRecipesMarkupIsTextInTheEditorAndOnThePage) {
    Start();
    // JSON holds plain text: its entities are how the page wrote "<" as text.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        R"({"@context": "https://schema.org", "@type": "Recipe", "name": "Zupa z obrazkiem",
            "recipeCategory": "Zupy",
            "description": "&lt;img src=/etc/hostname&gt; Sól &amp; pieprz",
            "recipeInstructions": ["Dodaj &lt;script&gt;alert(1)&lt;/script&gt;."]})"));
    QString shown;
    desktop->onDialog = PastReview([&](QDialog& d) {
        auto* editor = qobject_cast<TEdytorFrm*>(&d);
        EXPECT_NE(editor, nullptr);
        // ASSERT_ cannot be used in a handler that returns a value, so the check is an EXPECT_
        // followed by a way out before the null pointer is used.
        if (!editor)
            return 0;
        shown = editor->findChild<QPlainTextEdit*>(QStringLiteral("Opis"))->toPlainText();
        editor->PrzyciskiSave();
        return editor->result();
    });
    window->Wklejprzepis1Click();
    // The description first, then the step numbered as the import numbers a page's steps.
    EXPECT_EQ(shown.toStdString(), "<img src=/etc/hostname> Sól & pieprz\n"
                                   "1. Dodaj <script>alert(1)</script>.");
    ASSERT_TRUE(RecipeCaptions().contains(QStringLiteral("Zupa z obrazkiem")));
    SelectRecipe(QStringLiteral("Zupa z obrazkiem"));
    // PageText() is the text as read on the page, so the tags have to be visible there as
    // characters.
    EXPECT_TRUE(PageText().contains(QStringLiteral("Dodaj <script>alert(1)</script>.")))
        << PageText().toStdString();
    // The file behind the page is searched as raw text. An escaped "&lt;script" does not match
    // "<script", so a hit means that the recipe's markup got through as real tags.
    const std::string page = ReadFile("data/temp.html");
    for (const char* markup : {"<script", "<img src=/etc"})
        EXPECT_EQ(page.find(markup), std::string::npos) << markup;
}

TEST_F(ExchangeWindowTest, TheShownRecipeExportsAsJsonLdAndAsADatabaseFile) {
    Start();
    SelectCategory(QStringLiteral("Zupy"));
    ASSERT_FALSE(RecipeCaptions().isEmpty());
    // The title is taken from the list and not written out here, so the test does not depend on
    // which recipe comes first in the category.
    const QString title = RecipeCaptions().front();
    SelectRecipe(title);
    desktop->exportName = QString::fromStdString((root / "przepis.json").string());
    window->Eksportuj1Click();
    // Read back with the import's own reader, so the exported file has to be one that the program
    // can take in again.
    const WebRecipe web = ReadFirstRecipe(TempFolder::Read(root / "przepis.json"));
    EXPECT_EQ(QString::fromStdString(web.name), title);
    desktop->exportName = QString::fromStdString((root / "przepis.xml").string());
    window->Eksportuj1Click();
    const std::string xml = TempFolder::Read(root / "przepis.xml");
    EXPECT_NE(xml.find("<MelvaroExpress>"), std::string::npos);
    // The database file is in Windows-1250, while toStdString() gives UTF-8. Searched for without
    // the conversion, a title with Polish letters would not be found.
    EXPECT_NE(xml.find(Utf8ToCp1250(title.toStdString())), std::string::npos);
}

// A name typed without an extension: the filter picked in the dialog decides the format, and
// its extension is added to the name.
TEST_F(ExchangeWindowTest, ThePickedFilterDecidesTheFormatOfANameWithoutExtension) {
    // Eksportujmoje1Click writes the cook's own recipes, so there has to be one before the window
    // starts.
    SaveOwnRecipe("Zupa babci");
    Start();
    SelectCategory(QStringLiteral("Zupy"));
    SelectRecipe(RecipeCaptions().front());
    // The two commands offer their filters in opposite order: for one recipe 0 is JSON-LD and 1
    // the database, for all own recipes 0 is the database and 1 JSON-LD. Both positions are tried
    // with both commands, so a format tied to the position alone would fail.
    const struct {
        const char* name;
        int filter; // which of the offered filters is picked
        void (Tmainform::*command)();
        const char* written;
        const char* holds;
    } cases[] = {
        {"jeden", 1, &Tmainform::Eksportuj1Click, "jeden.xml", "<MelvaroExpress>"},
        {"jeden-json", 0, &Tmainform::Eksportuj1Click, "jeden-json.json", "schema.org"},
        {"wszystkie", 0, &Tmainform::Eksportujmoje1Click, "wszystkie.xml", "<MelvaroExpress>"},
        {"wszystkie-json", 1, &Tmainform::Eksportujmoje1Click, "wszystkie-json.json", "schema.org"},
    };
    for (const auto& c : cases) {
        // A cancelled dialog first, to learn the filters it offers.
        desktop->exportFilters.clear();
        // An empty name stands for a cancelled dialog. It has to be cleared in each round, for the
        // round before left its own name here.
        desktop->exportName.clear();
        (window.get()->*c.command)();
        ASSERT_EQ(desktop->exportFilters.size(), 1u);
        desktop->exportName = QString::fromStdString((root / c.name).string());
        // Qt joins the filters of a dialog with ";;", so the piece at c.filter is exactly the text
        // the dialog would report as picked.
        desktop->exportFilter = desktop->exportFilters[0].split(QStringLiteral(";;")).at(c.filter);
        (window.get()->*c.command)();
        // The extension belongs to the name before anything is written: "jeden" must give
        // "jeden.xml" and no file called "jeden" beside it.
        EXPECT_FALSE(Exists(c.name)) << c.name;
        ASSERT_TRUE(Exists(c.written)) << c.written;
        EXPECT_NE(TempFolder::Read(root / c.written).find(c.holds), std::string::npos) << c.written;
    }
}

// The import and the export dialogs start where the cook last was for that kind of file;
// the first time in the desktop's own folder for it (Pobrane, Dokumenty).
TEST_F(ExchangeWindowTest, FileDialogsStartWhereTheCookLastWasForThatKind) {
    const std::filesystem::path userDirs = ConfigFolder() / "user-dirs.dirs";
    // Removes the file when the test ends, also when an ASSERT_ leaves it early. Left behind, it
    // would send later tests to folders that are gone.
    struct Forget {
        std::filesystem::path file;
        ~Forget() { std::filesystem::remove(file); }
    } forget{userDirs};
    for (const char* sub : {"Pobrane", "Dokumenty", "wybrane", "inne"})
        std::filesystem::create_directories(root / sub);
    // The desktop's own list of user folders, one quoted path to a line. It points into the test's
    // folder, so the real downloads and documents are not touched.
    TempFolder::Write(userDirs, "XDG_DOWNLOAD_DIR=\"" + (root / "Pobrane").string() +
                                    "\"\nXDG_DOCUMENTS_DIR=\"" + (root / "Dokumenty").string() +
                                    "\"\n");
    const auto in = [this](const char* sub) {
        return QString::fromStdString((root / sub).string());
    };
    Start();
    SelectCategory(QStringLiteral("Zupy"));
    const QString title = RecipeCaptions().front();
    SelectRecipe(title);

    // No name is set yet, so both dialogs are cancelled, but the fake desktop still records the
    // folder or name each was opened with.
    window->Importujprzepis1Click();
    window->Eksportuj1Click();
    ASSERT_EQ(desktop->openFolders.size(), 1);
    EXPECT_EQ(desktop->openFolders.back(), in("Pobrane"));
    EXPECT_EQ(desktop->offeredNames.back(), in("Dokumenty") + u'/' + title + ".json");

    desktop->exportName = in("wybrane") + QStringLiteral("/zupa.json");
    window->Eksportuj1Click();
    // The export before this one went through and moved the starting folder. This one is cancelled
    // and only shows which name is now offered.
    desktop->exportName.clear();
    window->Eksportuj1Click();
    EXPECT_EQ(desktop->offeredNames.back(), in("wybrane") + u'/' + title + ".json");
    window->Importujprzepis1Click();
    // The export's move to "wybrane" leaves the import where it was: each kind remembers its own
    // folder.
    EXPECT_EQ(desktop->openFolders.back(), in("Pobrane"));

    // A file chosen for import, even one that does not read, moves the import's start.
    TempFolder::Write(root / "inne" / "strona.html", "<html><body>nic</body></html>");
    // The page holds no recipe, so the import fails, and still the folder counts as the one last
    // used.
    desktop->openName = in("inne") + QStringLiteral("/strona.html");
    window->Importujprzepis1Click();
    desktop->openName.clear();
    window->Importujprzepis1Click();
    EXPECT_EQ(desktop->openFolders.back(), in("inne"));

    // Kept for the next run; a folder gone since falls back to the desktop's own.
    Stop();
    Start();
    window->Importujprzepis1Click();
    EXPECT_EQ(desktop->openFolders.back(), in("inne"));
    std::filesystem::remove_all(root / "inne");
    window->Importujprzepis1Click();
    EXPECT_EQ(desktop->openFolders.back(), in("Pobrane"));
}

// Two cooks swap every own recipe: out as one database file (and as JSON-LD), in again through
// "Importuj przepis…", where a title the collection has already is asked about.
TEST_F(ExchangeWindowTest, EveryOwnRecipeGoesOutInOneFileAndComesBackIn) {
    SaveOwnRecipe("Zupa babci");
    SaveOwnRecipe("Pierogi cioci");
    Start();
    desktop->exportName = QString::fromStdString((root / "moje.json").string());
    window->Eksportujmoje1Click();
    std::vector<std::string> names;
    for (const WebRecipe& web : ReadRecipes(TempFolder::Read(root / "moje.json")))
        names.push_back(web.name);
    // The file keeps the order in which the recipes were saved, unlike the list in the window,
    // which shows "Pierogi cioci" first further down.
    EXPECT_EQ(names, (std::vector<std::string>{"Zupa babci", "Pierogi cioci"}));
    // The extension is in capitals on purpose: it has to count as the database format just as
    // ".xml" does.
    desktop->exportName = QString::fromStdString((root / "Moje.XML").string());
    window->Eksportujmoje1Click();

    desktop->openName = desktop->exportName;
    window->Importujprzepis1Click();
    // Both titles are there: each is asked about (the dialog closed unanswered skips it).
    EXPECT_EQ(desktop->dialogs, 2);
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages.back().text.endsWith(QStringLiteral("Pominięto: 2.")));
    // Own recipes sit at the end of the collection from FirstOwnRecipe() on, so the difference is
    // their number. It is still 2, which shows that the skipped ones were not added a second time.
    EXPECT_EQ(window->przepisy().przepisy.size() - window->przepisy().FirstOwnRecipe(), 2u);
    // Set back so that the count after the next import is of that import alone. The messages are
    // not cleared, which is why 2 are expected there.
    desktop->dialogs = 0;

    Stop();
    // With the own recipes gone from disk before the restart, neither title is taken any more and
    // the same file comes in without a question. openName still names that file.
    std::filesystem::remove(root / "moje" / "przepisy.xml");
    Start();
    window->Importujprzepis1Click();
    ASSERT_EQ(desktop->messages.size(), 2u);
    EXPECT_TRUE(desktop->messages.back().text.endsWith(QStringLiteral(": 2.")));
    EXPECT_EQ(RecipeCaptions(),
              (QStringList{QStringLiteral("Pierogi cioci"), QStringLiteral("Zupa babci")}));
    EXPECT_EQ(desktop->dialogs, 0); // no editor: the file's recipes are whole already

    desktop->openName = QString::fromStdString((root / "pusta.xml").string());
    // A well-formed database with no recipe in it has to give the same message as a web page
    // without one, not pass in silence.
    TempFolder::Write(root / "pusta.xml", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                          "<MelvaroExpress></MelvaroExpress>");
    window->Importujprzepis1Click();
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("nie ma przepisu")));
}

// The address is asked in a dialog of its own; the editor opens on what the page holds.
int AnswerAddress(QDialog& d, const std::string& address) {
    // A dialog of another kind fails the test and is rejected, so the command still comes to an
    // end instead of working with a null pointer.
    auto* ask = qobject_cast<QInputDialog*>(&d);
    EXPECT_NE(ask, nullptr);
    if (!ask)
        return QDialog::Rejected;
    ask->setTextValue(QString::fromStdString(address));
    return QDialog::Accepted;
}

TEST_F(ExchangeWindowTest, APageByItsAddressOpensInTheEditorAndSavesAsAnOwnRecipe) {
    // Serves the saved page from the first test on this machine, so the fetch runs for real
    // without needing an outside network.
    const LocalHttpServer server(
        {{"/zurek",
          HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n",
                     TempFolder::Read(kSource / "tests" / "jsonld" / "pages" / "graph_page.html"),
                     0}}});
    Start();
    int editors = 0;
    desktop->onDialog = PastReview([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormyFrm*>(&d)) {
            f->PrzyciskiAccepted();
            return f->result();
        }
        if (auto* editor = qobject_cast<TEdytorFrm*>(&d)) {
            ++editors;
            editor->PrzyciskiSave();
            return editor->result();
        }
        // Left for last, after the two known types: AnswerAddress fails the test for a dialog that
        // does not ask for text.
        return AnswerAddress(d, server.Url("/zurek"));
    });
    window->Importujzestrony1Click();
    EXPECT_EQ(editors, 1);
    EXPECT_TRUE(RecipeCaptions().contains(QStringLiteral("Żurek na zakwasie z białą kiełbasą")));
}

TEST_F(ExchangeWindowTest, AFailedFetchIsSaidInPolishAndOpensNothing) {
    // Has no pages at all, so "/brak" reaches a server that answers but does not have it. The ftp
    // address tries the other case, a scheme that is not accepted.
    const LocalHttpServer server({});
    struct Case {
        const char* behaviour;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"a page the server does not have", server.Url("/brak")},
        {"an address that is not http or https", "ftp://127.0.0.1/przepis"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The messages add up over the cases, so each case compares with the count before it and
        // has to add exactly one.
        const std::size_t before = desktop->messages.size();
        int editors = 0;
        desktop->onDialog = PastReview([&](QDialog& d) {
            if (qobject_cast<TEdytorFrm*>(&d)) {
                ++editors;
                return 0;
            }
            return AnswerAddress(d, c.address);
        });
        window->Importujzestrony1Click();
        EXPECT_EQ(editors, 0);
        ASSERT_EQ(desktop->messages.size(), before + 1);
        EXPECT_FALSE(desktop->messages.back().text.isEmpty());
        // The fetch is what failed, so the message may not talk about schema.org, as if a page had
        // been read.
        EXPECT_FALSE(desktop->messages.back().text.contains(QStringLiteral("schema.org")));
    }
}

// In each case only one of the two forms has the ingredients. The first has them in the HTML, with
// just a title as text; the second has a bold title in the HTML and the whole recipe as text. The
// two rows expected can therefore only come from the right one.
TEST_F(ExchangeWindowTest, ASelectionCopiedFromABrowserOrTypedOutOpensTheEditor) {
    struct Case {
        const char* behaviour;
        QString html;
        QString text;
    };
    const std::vector<Case> cases = {
        {"the lists of a copied page",
         QStringLiteral("<h1>Kompot z jabłek</h1><h2>Składniki</h2><ul><li>1 kg jabłek</li>"
                        "<li>2 l wody</li></ul><h2>Przygotowanie</h2><p>Gotuj.</p>"),
         QStringLiteral("Kompot z jabłek")},
        {"text when the markup holds no recipe", QStringLiteral("<b>Kompot z jabłek</b>"),
         QStringLiteral("Kompot z jabłek\n\nSkładniki:\n1 kg jabłek\n2 l wody\n\n"
                        "Przygotowanie:\nGotuj.")},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The clipboard takes ownership in setMimeData, so the object is made anew for each case
        // and not deleted here.
        auto* content = new QMimeData;
        content->setHtml(c.html);
        content->setText(c.text);
        QGuiApplication::clipboard()->setMimeData(content);
        QString title;
        int rows = 0;
        desktop->onDialog = PastReview([&](QDialog& d) {
            title = d.findChild<QLineEdit*>(QStringLiteral("Tytul"))->text();
            auto* table = d.findChild<QTableWidget*>(QStringLiteral("Skladniki"));
            // Only rows with an ingredient name are counted: the table may hold blank ones, and
            // item() is null for a cell that was never filled.
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 2) && !table->item(row, 2)->text().isEmpty())
                    ++rows;
            // Cancels the editor, so nothing is saved and the second case meets no recipe of the
            // same title.
            return 0;
        });
        window->Wklejprzepis1Click();
        EXPECT_EQ(title, QStringLiteral("Kompot z jabłek"));
        EXPECT_EQ(rows, 2);
    }
}

} // namespace
} // namespace solvarin::test
