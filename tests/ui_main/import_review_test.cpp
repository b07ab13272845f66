// The import window between a read recipe and the editor: each line as read beside the page's
// text with its mark, the introduction and the steps apart, the page's picture, and the unknown
// counted names asked before the editor.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "core/book/book_folder.h"
#include "core/model/program_folder.h"
#include "tests/support/local_http_server.h"
#include "tests/support/temp_folder.h"
#include "tests/ui_support/picture_bytes.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/import_review_dialog.h"

namespace solvarin::test {
namespace {

// Follows a recipe, pasted or fetched from a local server, through the import review, the dialog
// for word forms and the editor to the saved recipe and its page. A test sets a handler for the
// dialogs, then starts the import through the window's slot; the handler sees each dialog in turn,
// and the result it returns decides whether the import goes on. What the handler learns is kept in
// local variables and checked after the slot returns. The tests share one carrot soup, to which
// extra JSON can add a picture's address.
const std::filesystem::path kSource(SOLVARIN_SOURCE_DIR);

// A recipe of 6 portions: a line read in full, an unknown counted name, an amount that does not
// read; an introduction and two steps.
const char* const kCarrotSoup =
    R"({"@context": "https://schema.org", "@type": "Recipe", "name": "Zupa marchewkowa",
        "recipeCategory": "Zupy", "recipeYield": "6 porcji",
        "description": "Zupa na co dzień.",
        "recipeIngredient": ["1 l wody", "ok. 2 marchewki", "2/0 szklanki mleka"],
        "recipeInstructions": ["Ugotuj marchewki.", "Zmiksuj."]%1})";

// `more` lands behind the list of steps and before the closing brace, so it is either empty or
// further fields beginning with a comma.
QString CarrotSoup(const QString& more = {}) {
    return QString::fromUtf8(kCarrotSoup).arg(more);
}

std::string PageWith(const QString& json) {
    return "<html><head><script type=\"application/ld+json\">" + json.toStdString() +
           "</script></head><body>Zupa</body></html>";
}

// The size of 40 x 30 is what the saved photo is recognised by later.
std::string PngBytes() {
    return PictureBytes(40, 30, Qt::darkYellow).toStdString();
}

class ImportReviewTest : public WindowTest {
protected:
    // Uses the real database from the source tree, because the expected readings rest on its
    // words: "wody" is to be read as "woda", while "marchewki" must be unknown. It is copied
    // before the test calls Start().
    void SetUp() override {
        WindowTest::SetUp();
        TempFolder::Write(root / "data" / "db1.xml",
                          TempFolder::Read(kSource / "data" / "db1.xml"));
    }

    // Pastes the recipe; the review is handed to `look`, which answers it.
    void PasteAndReview(const QString& json, const std::function<int(ImportReviewDialog&)>& look,
                        const std::function<int(QDialog&)>& after = {}) {
        QGuiApplication::clipboard()->setText(json);
        // The handler refers to this function's parameters, so it serves the dialogs opened while
        // the slot below runs. A test that imports again sets a new one.
        desktop->onDialog = [&](QDialog& d) {
            if (auto* review = qobject_cast<ImportReviewDialog*>(&d))
                return look(*review);
            // With no `after` given, whatever follows the review is cancelled, 0 being
            // QDialog::Rejected.
            return after ? after(d) : 0;
        };
        window->Wklejprzepis1Click();
    }

    // Reads one line across the columns: text, amount, unit, name, remark, mark. Each cell must
    // hold an item, an empty one too, since item() gives null for a cell never set.
    static QStringList Row(const QTableWidget& table, int row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        return cells;
    }
};

TEST_F(ImportReviewTest, EachLineAsReadBesideItsTextWithAMarkInWordsAndIcon) {
    Start();
    int reviews = 0;
    PasteAndReview(CarrotSoup(), [&](ImportReviewDialog& review) -> int {
        ++reviews;
        const QTableWidget& t = review.Lines();
        // The ASSERT macros need a function returning void, so here the count is expected and then
        // tested again to leave before missing rows are read.
        EXPECT_EQ(t.rowCount(), 3);
        if (t.rowCount() != 3)
            return QDialog::Rejected;
        // The unit is recognised and the name turned to its nominative: "wody" becomes "woda".
        EXPECT_EQ(Row(t, 0),
                  (QStringList{"1 l wody", "1", "l", "woda", "", "przeczytane w całości"}));
        // "ok." moves to the remark and 2 is the amount. The unknown name stays as written, and
        // with no unit in the text the unit cell is empty.
        EXPECT_EQ(Row(t, 1), (QStringList{"ok. 2 marchewki", "2", "", "marchewki", "ok.",
                                          "do sprawdzenia: nieznany składnik, brak jednostki"}));
        // "2/0" has no value, so the amount stays empty and the text is kept as the remark; unit
        // and name are still read, as "szklanka" and "mleko".
        EXPECT_EQ(Row(t, 2), (QStringList{"2/0 szklanki mleka", "", "szklanka", "mleko", "2/0",
                                          "do sprawdzenia: niepewna ilość"}));
        // An icon beside the words, the two kinds of mark told apart by it too.
        const QIcon full = t.item(0, ImportReviewDialog::Mark)->icon();
        const QIcon doubtful = t.item(1, ImportReviewDialog::Mark)->icon();
        EXPECT_FALSE(full.isNull());
        EXPECT_FALSE(doubtful.isNull());
        // QIcon has no comparison, so the drawn pixels are compared.
        EXPECT_NE(full.pixmap(16).toImage(), doubtful.pixmap(16).toImage());
        EXPECT_TRUE(review.Legend().contains(QStringLiteral("przeczytane w całości")));
        EXPECT_TRUE(review.Legend().contains(QStringLiteral("do sprawdzenia: …")));
        // A caption cut short by the column is read whole where the pointer rests.
        EXPECT_EQ(t.item(1, ImportReviewDialog::Mark)->toolTip(),
                  t.item(1, ImportReviewDialog::Mark)->text());
        // The introduction apart from the numbered steps.
        EXPECT_EQ(review.findChild<QPlainTextEdit*>(QStringLiteral("Intro"))->toPlainText(),
                  QStringLiteral("Zupa na co dzień."));
        EXPECT_EQ(review.findChild<QPlainTextEdit*>(QStringLiteral("Steps"))->toPlainText(),
                  QStringLiteral("1. Ugotuj marchewki.\n2. Zmiksuj."));
        // This recipe names no picture, so there is neither a thumbnail nor a note about one.
        EXPECT_FALSE(review.ShowsThumbnail());
        EXPECT_TRUE(review.PictureNote().isEmpty());
        return static_cast<int>(QDialog::Rejected);
    });
    // Shows that the handler ran; if no review had opened, none of the expectations inside it
    // would have been tried.
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(desktop->dialogs, 1); // cancelled: no question, no editor
    EXPECT_FALSE(Exists("moje/przepisy.xml"));
}

TEST_F(ImportReviewTest, TheKeyboardGoesOnOrCancelsAndTabReachesEveryPart) {
    Start();
    struct Case {
        const char* behaviour;
        Qt::Key key;
        int result;
        int editors;
    };
    const Case cases[] = {{"Enter goes on to the editor", Qt::Key_Return, QDialog::Accepted, 1},
                          {"Esc cancels", Qt::Key_Escape, QDialog::Rejected, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        int editors = 0;
        // Neither Accepted (1) nor Rejected (0), so a review that never opened cannot pass for an
        // answered one.
        int result = -1;
        PasteAndReview(
            CarrotSoup(),
            [&](ImportReviewDialog& review) {
                // The handler shows the dialog itself, because key presses need an active window
                // and a widget with the focus.
                review.show();
                review.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&review));
                // The lines have the focus once the window is active.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&review] { return QApplication::focusWidget() == &review.Lines(); }, 2000));
                // Tab leaves the table for the texts, then the buttons; no part is skipped.
                QStringList order;
                // The focus is read anew before each press, as Tab has moved it. The first two
                // stops are checked; the class name in the list helps to tell stops without an
                // object name apart in a failure message.
                for (int i = 0; i < 4; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    order << QApplication::focusWidget()->objectName() +
                                 QApplication::focusWidget()->metaObject()->className();
                }
                EXPECT_TRUE(order[0].startsWith(QStringLiteral("Intro")))
                    << order.join(',').toStdString();
                EXPECT_TRUE(order[1].startsWith(QStringLiteral("Steps")))
                    << order.join(',').toStdString();
                // The keys have to work from the table, where the cook starts, so the focus goes
                // back there after the tour.
                review.Lines().setFocus();
                QTest::keyClick(&review.Lines(), c.key);
                // The key is handled during keyClick(), so the dialog already has its result here.
                result = review.result();
                return result;
            },
            [&](QDialog& d) {
                // Cancelling the word forms does not end the import; the editor still opens and is
                // counted below.
                if (auto* forms = qobject_cast<TFormyFrm*>(&d))
                    return 0;
                editors += qobject_cast<TEdytorFrm*>(&d) != nullptr;
                return 0;
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(editors, c.editors);
    }
}

// "marchewki" after 2 is asked in the dialog the editor asks new words in, its forms proposed
// from the counted words' plurals; once accepted the line is counted under the word's
// nominative, and the page inflects it at any portions.
TEST_F(ImportReviewTest, AnUnknownCountedNameIsAskedAndScalesInflected) {
    Start();
    int forms = 0;
    QStringList proposal;
    // Starts with an entry so that the empty list expected later must have come from the dialog.
    QStringList toCheck = {QStringLiteral("?")};
    QStringList row;
    PasteAndReview(
        CarrotSoup(), [](ImportReviewDialog&) { return static_cast<int>(QDialog::Accepted); },
        [&](QDialog& d) {
            if (auto* f = qobject_cast<TFormyFrm*>(&d)) {
                ++forms;
                // The order of the boxes here is the order of the expected proposal: "marchewka",
                // "marchewki", "marchewek", "marchewki".
                for (const char* box : {"Mlp", "Mlm", "Dlm", "Dlp"})
                    proposal << f->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
                toCheck = f->FieldsToCheck();
                f->PrzyciskiAccepted();
                return f->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return 0;
            auto* table = editor->findChild<QTableWidget*>(QStringLiteral("Skladniki"));
            // Row 1 is the carrot line; its first four cells are compared as the editor got them.
            for (int column = 0; column < 4; ++column)
                row << table->item(1, column)->text();
            // The amount that did not read must be typed before the save.
            table->item(2, 0)->setText(QStringLiteral("1/2"));
            editor->PrzyciskiSave();
            return editor->result();
        });
    EXPECT_EQ(forms, 1); // the editor does not ask again for what was given
    EXPECT_EQ(proposal, (QStringList{"marchewka", "marchewki", "marchewek", "marchewki"}));
    EXPECT_EQ(toCheck, QStringList()); // a proposal the rule stands behind
    // Once the word is accepted the line gets the unit "szt.", which the text did not have, and
    // the nominative as its name; "ok." stays as the remark.
    EXPECT_EQ(row, (QStringList{"2", "szt.", "marchewka", "ok."}));
    ASSERT_TRUE(RecipeCaptions().contains(QStringLiteral("Zupa marchewkowa")));
    SelectRecipe(QStringLiteral("Zupa marchewkowa"));
    // The recipe is for 6 portions with 2 carrots, so 15 portions give 2 * 15 / 6 = 5, and after 5
    // Polish uses the form "marchewek".
    Find<QSpinBox>("SpinEdit1")->setValue(15);
    const std::string page = ReadFile("data/temp.html");
    EXPECT_NE(page.find("<td>5</td><td>szt.</td><td>marchewek</td>"), std::string::npos) << page;
    // In kitchen measures the carrots are counted without a unit, so that cell is empty while
    // number and form stay.
    Find<QAction>("Miarykuchenne1")->trigger();
    EXPECT_NE(ReadFile("data/temp.html").find("<td>5</td><td></td><td>marchewek</td>"),
              std::string::npos)
        << ReadFile("data/temp.html");
    EXPECT_EQ(PageText().indexOf(QStringLiteral("marchewki\nok.")), -1) << PageText().toStdString();
    // The word is the cook's now: kept in the own words file for the next start.
    Stop();
    // After the restart the empty unit cell is expected without choosing kitchen measures again,
    // so that choice has to be kept along with the word. The portions are set anew.
    Start();
    SelectCategory(QStringLiteral("Zupy"));
    SelectRecipe(QStringLiteral("Zupa marchewkowa"));
    Find<QSpinBox>("SpinEdit1")->setValue(15);
    EXPECT_NE(ReadFile("data/temp.html").find("<td>5</td><td></td><td>marchewek</td>"),
              std::string::npos);
}

TEST_F(ImportReviewTest, ANameTheCookDoesNotGiveStaysAsReadForTheEditor) {
    Start();
    // A mark that is not empty, so the final check fails if the editor was never reached.
    QString unit = QStringLiteral("?");
    PasteAndReview(
        CarrotSoup(), [](ImportReviewDialog&) { return static_cast<int>(QDialog::Accepted); },
        [&](QDialog& d) {
            if (qobject_cast<TFormyFrm*>(&d))
                return 0; // cancelled
            if (auto* editor = qobject_cast<TEdytorFrm*>(&d))
                unit = editor->findChild<QTableWidget*>(QStringLiteral("Skladniki"))
                           ->item(1, 1)
                           ->text();
            return 0;
        });
    // With the forms not given, the line does not become a counted one: the unit stays empty,
    // where accepting them would have given "szt.".
    EXPECT_EQ(unit, QString());
}

// The address is answered; every later dialog goes to `next`.
std::function<int(QDialog&)> AnswerAddressThen(const std::string& address,
                                               std::function<int(QDialog&)> next) {
    // Address and follower are captured by value, because the returned function outlives this
    // call's arguments.
    return [address, next](QDialog& d) {
        if (auto* ask = qobject_cast<QInputDialog*>(&d)) {
            ask->setTextValue(QString::fromStdString(address));
            return static_cast<int>(QDialog::Accepted);
        }
        return next(d);
    };
}

// The page's picture becomes the photo of the recipe saved from it; a recipe not saved keeps
// none.
TEST_F(ImportReviewTest, ThePagesPictureIsThePhotoOfTheRecipeSavedFromIt) {
    // The picture's address in the recipe begins with a slash, so it is resolved against the
    // server that gave the page.
    const LocalHttpServer server(
        {{"/zupa", HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n",
                              PageWith(CarrotSoup(R"(, "image": "/zupa.png")")), 0}},
         {"/zupa.png", HttpAnswer{200, "Content-Type: image/png\r\n", PngBytes(), 0}}});
    // The path follows from the recipe's title, so it can be worked out before anything is saved.
    const std::filesystem::path full =
        BookFolder::PhotoFull(ProgramFolder(root).OwnPhotoDir("Zupa marchewkowa"));
    Start();
    // The cancelled round comes first: after the saved one the photo would exist and its absence
    // could no longer be checked.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "cancelled in the editor");
        desktop->onDialog = AnswerAddressThen(server.Url("/zupa"), [save](QDialog& d) {
            if (qobject_cast<ImportReviewDialog*>(&d))
                return static_cast<int>(QDialog::Accepted);
            if (auto* forms = qobject_cast<TFormyFrm*>(&d)) {
                forms->PrzyciskiAccepted();
                return forms->result();
            }
            auto* editor = qobject_cast<TEdytorFrm*>(&d);
            // A dialog that is not the editor, or the round that does not save, ends in a cancel.
            if (!editor || !save)
                return 0;
            editor->PrzyciskiSave();
            return editor->result();
        });
        window->Importujzestrony1Click();
        EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join('\n').toStdString();
        ASSERT_EQ(std::filesystem::exists(full), save);
    }
    // The stored file has the size of the picture served, so it is that picture and not reduced.
    EXPECT_EQ(QImage(QString::fromStdString(full.string())).size(), QSize(40, 30));
}

TEST_F(ImportReviewTest, ThePagesPictureIsFetchedWithItAndAFailureNeverStopsTheImport) {
    const std::string png = PngBytes();
    // Three pages, three fates: "zdjecia/zupa.png" resolved against "/zupa" gives
    // "/zdjecia/zupa.png", which is served; "/brak.png" is not served; "/tekst" names the page
    // "/zupa", which answers with HTML where a picture is expected.
    const LocalHttpServer server(
        {{"/zupa", HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n",
                              PageWith(CarrotSoup(R"(, "image": "zdjecia/zupa.png")")), 0}},
         {"/zdjecia/zupa.png", HttpAnswer{200, "Content-Type: image/png\r\n", png, 0}},
         {"/bez", HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n",
                             PageWith(CarrotSoup(R"(, "image": "/brak.png")")), 0}},
         {"/tekst", HttpAnswer{200, "Content-Type: text/html; charset=utf-8\r\n",
                               PageWith(CarrotSoup(R"(, "image": "/zupa")")), 0}}});
    struct Case {
        const char* behaviour;
        std::string page;
        bool thumbnail;
        const char* note;
        std::string picture; // the address kept in the draft
    };
    const std::vector<Case> cases = {
        {"a picture beside the page, its address relative", "/zupa", true, "pobrane",
         server.Url("/zdjecia/zupa.png")},
        {"a picture the server does not have", "/bez", false, "nie udało się",
         server.Url("/brak.png")},
        {"an address that holds no picture", "/tekst", false, "nie udało się", server.Url("/zupa")},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Starts as the opposite of the expected value, so a review that never opened fails the
        // case.
        bool thumbnail = !c.thumbnail;
        QString note;
        QString tip;
        int editors = 0;
        desktop->onDialog = AnswerAddressThen(server.Url(c.page), [&](QDialog& d) {
            if (auto* review = qobject_cast<ImportReviewDialog*>(&d)) {
                thumbnail = review->ShowsThumbnail();
                note = review->PictureNote();
                tip = review->findChild<QLabel*>(QStringLiteral("PictureNote"))->toolTip();
                return static_cast<int>(QDialog::Accepted);
            }
            editors += qobject_cast<TEdytorFrm*>(&d) != nullptr;
            return 0;
        });
        // The desktop gathers errors over all the cases, so the count before the import is
        // compared with the count after it.
        const std::size_t errors = desktop->Errors().size();
        window->Importujzestrony1Click();
        EXPECT_EQ(thumbnail, c.thumbnail);
        EXPECT_TRUE(note.contains(QString::fromUtf8(c.note))) << note.toStdString();
        // The tooltip holds the full address, also when fetching the picture failed.
        EXPECT_EQ(tip.toStdString(), c.picture);
        EXPECT_EQ(editors, 1); // the import goes on
        EXPECT_EQ(desktop->Errors().size(), errors);
    }
}

TEST_F(ImportReviewTest, APastedRecipesPictureIsNotFetchedButItsAddressSaid) {
    // The picture really is on offer, so a missing thumbnail means it was not fetched and not that
    // fetching failed.
    const LocalHttpServer server(
        {{"/zupa.png", HttpAnswer{200, "Content-Type: image/png\r\n", PngBytes(), 0}}});
    Start();
    QString note;
    // The address is filled in first; CarrotSoup() then sets the finished field into the recipe.
    PasteAndReview(CarrotSoup(QStringLiteral(R"(, "image": "%1")")
                                  .arg(QString::fromStdString(server.Url("/zupa.png")))),
                   [&](ImportReviewDialog& review) {
                       EXPECT_FALSE(review.ShowsThumbnail());
                       note = review.PictureNote();
                       return 0;
                   });
    EXPECT_TRUE(note.contains(QStringLiteral("adres"))) << note.toStdString();
}

} // namespace
} // namespace solvarin::test
