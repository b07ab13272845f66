// Save, print, copy and send, and the page that cannot be written.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrlQuery>

#include "core/render/browser_copy.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

// Follows the rendered page out of the program: to a saved file, the printer, the clipboard, the
// mail client and the browser. SetUp selects "Bigos", so every test begins with its page rendered
// into data/temp.html. The fixture's desktop object supplies the dialog answers and records urls,
// messages and prints, which the tests then inspect. Saving takes the last rendered page, not
// whatever the view shows, and the last test covers the case where that page file cannot be
// written.
class OutputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml",
                      kUnits + std::string("<przepisy>") +
                          Recipe("Bigos", "4",
                                 Category("Obiady") + Ingredient("kapusta", "1", "szklanka") +
                                     "<opis>Dusić długo.</opis>") +
                          Recipe("Kompot", "4", Category("Obiady")) +
                          Recipe("Placek", "6", Category("Obiady")) + "</przepisy>");
        Start();
        SelectRecipe("Bigos");
    }
};

// The saved page stands on its own: its style inside, no notebook links, no label or icon.
TEST_F(OutputTest, SaveWritesOneSelfContainedPageWithoutTheNotebookLinks) {
    desktop->saveName = QString::fromStdString(Path("przepis").string());
    Find<QToolButton>("SpeedButton3")->click();
    ASSERT_TRUE(Exists("przepis.html"));
    const std::string saved = ReadFile("przepis.html");
    for (const char* gone :
         {"[dodaj do notesu]", "<img src=\"ks.gif\" width=\"32\" height=\"32\">", "$dodaj_przepis$",
          "$dodaj_skladniki$", "[lista zakupów]", "<link rel=\"stylesheet\""})
        EXPECT_EQ(saved.find(gone), std::string::npos) << gone;
    EXPECT_NE(saved.find("<style type=\"text/css\">\r\nh1 { color: #803000; }\r\n</style>"),
              std::string::npos);
    EXPECT_NE(saved.find("<h1>Bigos</h1>"), std::string::npos);
    // Handed to a browser: it runs no script of the page and loads nothing from elsewhere.
    EXPECT_NE(saved.find("<head>" + BrowserPolicyMeta()), std::string::npos);
    EXPECT_NE(saved.find("https://example.org/kuchnia"), std::string::npos);

    // The dialog offers the previous name; choosing an existing page replaces it, with no
    // second ".html".
    desktop->saveName = QString::fromStdString(Path("przepis.html").string());
    Find<QAction>("Zapisz1")->trigger();
    EXPECT_EQ(desktop->offeredNames.back().toStdString(), Path("przepis").string());
    EXPECT_FALSE(Exists("przepis.html.html"));
    EXPECT_TRUE(desktop->messages.empty());
}

// Before any name was chosen the dialog offers the shown recipe's title; afterwards the name
// chosen stays offered, whichever recipe is shown.
TEST_F(OutputTest, SaveOffersTheTitleOnlyUntilANameWasChosen) {
    desktop->saveName.clear();
    Find<QToolButton>("SpeedButton3")->click();
    SelectRecipe("Kompot");
    desktop->saveName = QString::fromStdString(Path("kompot").string());
    Find<QToolButton>("SpeedButton3")->click();
    SelectRecipe("Placek");
    Find<QAction>("Zapisz1")->trigger();
    const std::vector<std::string> expected{"Bigos", "Kompot", Path("kompot").string()};
    ASSERT_EQ(desktop->offeredNames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(desktop->offeredNames[i].toStdString(), expected[i]) << i;
}

TEST_F(OutputTest, SaveWritesTheLastRenderedPageWhileANotebookEntryIsShown) {
    WriteFile("notes/Inny", "<html><body><h1>Inny</h1></body></html>");
    // This changes what the view shows but not which recipe was rendered last.
    window->ShowPage(Path("notes/Inny"));
    desktop->saveName = QString::fromStdString(Path("kopia").string());
    Find<QToolButton>("SpeedButton3")->click();
    EXPECT_NE(ReadFile("kopia.html").find("<h1>Bigos</h1>"), std::string::npos);
}

TEST_F(OutputTest, CancelledSaveIsSilentAndAFailedOneIsReported) {
    // An empty name is what a cancelled dialog hands back: no file and no message.
    desktop->saveName.clear();
    Find<QToolButton>("SpeedButton3")->click();
    EXPECT_TRUE(desktop->messages.empty());

    // The folder "brak" does not exist, so the file cannot be created.
    desktop->saveName = QString::fromStdString(Path("brak/przepis").string());
    Find<QToolButton>("SpeedButton3")->click();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_EQ(desktop->messages.back().caption, "Solvarin");
}

TEST_F(OutputTest, SendHandsSubjectAndBodyToTheMailClient) {
    Find<QToolButton>("SpeedButton6")->click();
    ASSERT_EQ(desktop->urls.size(), 1u);
    const QUrl url = desktop->urls[0];
    EXPECT_EQ(url.scheme(), "mailto");
    // No recipient is filled in; the address is left to the cook.
    EXPECT_TRUE(url.path().isEmpty());
    // Checked in the encoded form, since decoding would no longer show how the line ends were
    // written into the address.
    EXPECT_TRUE(url.toEncoded().contains("%0D%0A"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Bigos");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    // Amount, unit and ingredient are set apart by two spaces, and lines end in CR LF.
    EXPECT_TRUE(body.startsWith("Bigos\r\n\r\nSkładniki:\r\n- 1  szklanka  kapusta\r\n"));
    EXPECT_TRUE(body.contains("Przygotowanie:\r\nDusić długo."));
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(OutputTest, SendWithoutAMailClientSaysSo) {
    // Makes the desktop report that no program took the address.
    desktop->urlHandled = false;
    Find<QAction>("Wylij1")->trigger();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].startsWith("Nie znaleziono programu pocztowego"));
    EXPECT_TRUE(desktop->Errors()[0].endsWith('.'));
}

TEST_F(OutputTest, PrintGoesThroughThePrintDialog) {
    Find<QAction>("Drukuj1")->trigger();
    EXPECT_EQ(desktop->prints, 1);
}

TEST_F(OutputTest, CopyPutsTheSelectionOnTheClipboard) {
    PageView* view = Find<PageView>("WebBrowser1");
    view->selectAll();
    // The button copies the view's selection, so the text has to be selected first.
    Find<QToolButton>("SpeedButton5")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Bigos"));
}

// A selected table becomes one line per row, its cells separated by spaces; the notebook's
// pseudo-links are no content and stay behind, a web link's label comes along.
TEST_F(OutputTest, CopyGivesATableRowOnOneLineWithoutThePseudoLinks) {
    PageView* view = Find<PageView>("WebBrowser1");
    view->selectAll();
    Find<QToolButton>("SpeedButton5")->click();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    for (const char* line : {"Bigos", "strona", "Porcje: 4", "Dusić długo. "})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line)))
            << line << " in " << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("kapusta")).size() == 1 &&
                lines.filter(QStringLiteral("kapusta")).front().startsWith(QStringLiteral("1 ")))
        << lines.join(u'|').toStdString();
    for (const char* gone : {"[dodaj do notesu]", "[lista zakupów]"})
        EXPECT_FALSE(QApplication::clipboard()->text().contains(QString::fromUtf8(gone))) << gone;
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());

    // Part of a row: only what is selected, still on one line.
    const QTextCursor label = view->document()->find(QStringLiteral("Porcje:"));
    ASSERT_FALSE(label.isNull());
    const QTextCursor value = view->document()->find(QStringLiteral("4"), label);
    ASSERT_FALSE(value.isNull());
    QTextCursor part(view->document());
    part.setPosition(label.selectionStart());
    part.setPosition(value.selectionEnd(), QTextCursor::KeepAnchor);
    view->setTextCursor(part);
    Find<QToolButton>("SpeedButton5")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Porcje: 4"));
}

TEST_F(OutputTest, WebLinksGoToTheDesktopAndTheViewStays) {
    ClickLink("https://example.org/kuchnia");
    ASSERT_EQ(desktop->urls.size(), 1u);
    EXPECT_EQ(desktop->urls[0].toString(), "https://example.org/kuchnia");
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              Path("data/temp.html").string());
}

TEST_F(OutputTest, PageFileThatCannotBeWrittenIsReportedAndNoStalePageIsShown) {
    // A folder in place of the page file: the new page cannot replace it.
    std::filesystem::remove(Path("data/temp.html"));
    // The recipe's page was rendered in SetUp, so the file has to be removed before a folder can
    // take its name.
    std::filesystem::create_directory(Path("data/temp.html"));
    // The portions box moves from 4 to 6 and renders again: one report, not two.
    SelectRecipe("Placek");
    EXPECT_EQ(desktop->Errors().size(), 1);
    SelectRecipe("Kompot");
    // The count stays at 1: choosing another recipe while the file still cannot be written adds no
    // second report.
    EXPECT_EQ(desktop->Errors().size(), 1);
    EXPECT_EQ(window->aktualny()->tytul, "Kompot");
    // The view shows the new recipe even though its page never reached the disk.
    EXPECT_TRUE(PageText().contains("Kompot"));
    EXPECT_FALSE(PageText().contains("Bigos"));

    // Nothing copies or saves what the page file holds.
    ClickLink("$dodaj_przepis$");
    EXPECT_FALSE(Exists("notes/Kompot"));
    desktop->saveName = QString::fromStdString(Path("kompot").string());
    Find<QToolButton>("SpeedButton3")->click();
    EXPECT_FALSE(Exists("kompot.html"));
    // One report for the page file, one for the refused add and one for the refused save.
    EXPECT_EQ(desktop->Errors().size(), 3);
}

} // namespace
} // namespace solvarin::test
