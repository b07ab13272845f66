// What a cook trying the window for the first time runs into: lists that open at their top,
// a page that keeps its place, clean copies and printouts, a sign for every notebook change.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

// Drives the main window through a cook's first session and checks what then stands on screen, in
// data/temp.html, on the clipboard and in the fixture's desktop object. The fixture writes a
// collection big enough to need scroll bars, starts the window and leaves "Bigos" of "Obiady"
// chosen, the state its tests begin from. Tests reach widgets by object name, act on them and read
// the result back. Two other fixtures swap this start for a single recipe with a long title or for
// an enlarged application font. The last test opens no window and checks the pictures in the
// resources.
class FirstUseTest : public WindowTest {
protected:
    // The database and the style sheet are written before Start(), so the window opens over them
    // and not over what the base fixture left.
    void SetUp() override {
        WindowTest::SetUp();
        std::string recipes;
        // Forty recipes in each of two categories make both lists longer than their view, which
        // the scrolling test relies on.
        for (int i = 0; i < 40; ++i) {
            char title[32];
            std::snprintf(title, sizeof title, "Ciasto %02d", i);
            recipes += Recipe(title, "4", Category("Ciasta"));
            std::snprintf(title, sizeof title, "Zupa %02d", i);
            recipes += Recipe(title, "4", Category("Zupy"));
        }
        // Sixty lines make the page taller than its view; the test of the reading place needs a
        // scroll range above 100.
        std::string opis;
        for (int i = 0; i < 60; ++i)
            opis += "<opis>Krok " + std::to_string(i) + ".</opis>";
        // One "szklanka" at 4 portions gives a number that is easy to follow: at 8 portions it is
        // 1 * 8 / 4 = 2, the "<td>2</td>" looked for in the page file.
        recipes += Recipe("Bigos", "4",
                          Category("Obiady") + Ingredient("kapusta", "1", "szklanka") + opis);
        // The same content as "Bigos" under another title, so that both pages are about equally
        // long.
        recipes += Recipe("Gulasz", "4",
                          Category("Obiady") + Ingredient("kapusta", "1", "szklanka") + opis);
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") + recipes + "</przepisy>");
        // The description keeps its line breaks, as the delivered style sheet has it.
        WriteFile("data/style.css", "div { white-space: pre-wrap; }\n");
        Start();
        SelectCategory("Obiady");
        SelectRecipe("Bigos");
    }

    PageView* View() const { return Find<PageView>("WebBrowser1"); }
    QScrollBar* PageScroll() const { return View()->verticalScrollBar(); }
};

TEST_F(FirstUseTest, ARefilledRecipeListStartsAtItsTop) {
    auto* list = Find<QAbstractItemView>("ListView2");
    SelectCategory("Ciasta");
    list->scrollToBottom();
    // Without a list that has really moved down, the zero expected after the refill would prove
    // nothing.
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    SelectCategory("Zupy");
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    const QModelIndex first = list->model()->index(0, 0);
    // The scroll value alone does not say what is drawn, so the first row's rectangle must also
    // lie inside the viewport.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(first)));
}

TEST_F(FirstUseTest, EachDescriptionLineIsOneLineOnScreen) {
    // One "\n" between the steps is the point: a CR LF shown as two breaks would put an empty line
    // between them and the text would not match.
    const QString text = PageText();
    EXPECT_TRUE(text.contains("Krok 0.\nKrok 1.\nKrok 2.")) << text.toStdString();
    // The file keeps its CR LF line ends.
    EXPECT_NE(ReadFile("data/temp.html").find("Krok 0.\r\nKrok 1.\r\n"), std::string::npos);
}

TEST_F(FirstUseTest, OtherPortionsKeepThePageWhereTheCookWasReading) {
    window->resize(996, 611);
    // Lets the resize reach the layout before the scroll range is read.
    QApplication::processEvents();
    ASSERT_GT(PageScroll()->maximum(), 100);
    // Half way down leaves room on both sides, so a small change in the page's length cannot move
    // the place by clamping it to the new maximum.
    PageScroll()->setValue(PageScroll()->maximum() / 2);
    const int place = PageScroll()->value();
    Find<QSpinBox>("SpinEdit1")->setValue(8);
    // Shows that the page was written anew for 8 portions; otherwise an unmoved scroll bar could
    // just mean that nothing happened.
    ASSERT_NE(ReadFile("data/temp.html").find("<td>2</td>"), std::string::npos);
    EXPECT_EQ(PageScroll()->value(), place);
    // Another recipe, as long, opens at its top.
    SelectRecipe("Gulasz");
    // The new page is long enough to hold the old place, so the zero below comes from opening at
    // the top and not from a shorter range.
    ASSERT_GT(PageScroll()->maximum(), place);
    EXPECT_EQ(PageScroll()->value(), 0);
}

TEST_F(FirstUseTest, CopyPutsTextOnlyOnTheClipboard) {
    // Selecting the whole page takes its pictures in too. Qt's text documents keep an embedded
    // picture as the object replacement character, which must not reach the copied text.
    View()->selectAll();
    Find<QToolButton>("SpeedButton5")->click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().contains("Bigos"));
    EXPECT_FALSE(copied->text().contains(QChar::ObjectReplacementCharacter));
    EXPECT_FALSE(copied->hasHtml());
    EXPECT_FALSE(copied->hasImage());
}

TEST_F(FirstUseTest, ThePrintoutLeavesTheNotebookLinksOutAndIsNamedAfterTheRecipe) {
    // The template holds one of each thing the printout treats differently: a picture, two links
    // with $...$ addresses and an ordinary web link.
    WriteFile("data/szablon.html", std::string("<html><head><title>{title}</title></head><body>") +
                                       "<h1>{title}</h1><p><img src=\"ks.gif\" width=\"32\" "
                                       "height=\"32\"> <a href=\"$dodaj_przepis$\">[dodaj do "
                                       "notesu]</a> <a href=\"$dodaj_skladniki$\">[lista "
                                       "zakupów]</a> <a href=\"https://example.org\">strona</a>"
                                       "</p>{skladniki}</body></html>\n");
    SelectRecipe("Bigos");
    Find<QSpinBox>("SpinEdit1")->setValue(8);
    Find<QToolButton>("SpeedButton4")->click();
    ASSERT_EQ(desktop->prints, 1);
    EXPECT_EQ(desktop->printedTitle, "Bigos");
    const QString printed = desktop->printedText;
    EXPECT_TRUE(printed.contains("Bigos")) << printed.toStdString();
    // An ordinary link keeps its caption on paper; the captions that go are those of the $...$
    // links.
    EXPECT_TRUE(printed.contains("strona"));
    EXPECT_TRUE(printed.contains("kapusta"));
    for (const char* gone : {"[dodaj do notesu]", "[lista zakupów]"})
        EXPECT_FALSE(printed.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_FALSE(printed.contains(QChar::ObjectReplacementCharacter));
    // The view itself still shows them.
    EXPECT_TRUE(PageText().contains("[dodaj do notesu]"));
}

TEST_F(FirstUseTest, AWebLinkWithNoBrowserSaysSo) {
    // Makes the desktop object report that nothing took the address, the case in which the window
    // has to speak up.
    desktop->urlHandled = false;
    ClickLink("https://example.org/kuchnia");
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].startsWith("Nie znaleziono przeglądarki internetowej"));
    EXPECT_TRUE(desktop->Errors()[0].contains("https://example.org/kuchnia"));
    // The logo's link too.
    Find<QToolButton>("Image10")->click();
    // One message for each failed opening: the page's link gave the first, the logo the second.
    EXPECT_EQ(desktop->Errors().size(), 2);
}

// The list's current row stays "Bigos" while the notebook entry is on view, so the later click
// changes no selection. The page must come back from the click itself, together with the portions
// box that the entry had switched off.
TEST_F(FirstUseTest, AClickOnTheChosenRecipeBringsItsPageBack) {
    Find<QSpinBox>("SpinEdit1")->setValue(8);
    ClickLink("$dodaj_przepis$");
    OpenNotebookTab();
    auto* notes = Find<QListWidget>("ListBox1");
    ASSERT_EQ(notes->count(), 1);
    notes->setCurrentRow(0);
    ASSERT_FALSE(PageText().contains("[dodaj do notesu]")); // the stored entry is shown
    auto* spin = Find<QSpinBox>("SpinEdit1");
    // A stored entry is shown as it was saved, so the portions cannot be changed while it is on
    // view.
    ASSERT_FALSE(spin->isEnabled());

    auto* recipes = Find<QAbstractItemView>("ListView2");
    const QModelIndex bigos = recipes->currentIndex();
    ASSERT_EQ(bigos.data().toString(), "Bigos");
    // The click goes to the viewport because the rows are drawn there and visualRect() is given in
    // its coordinates.
    QTest::mouseClick(recipes->viewport(), Qt::LeftButton, {}, recipes->visualRect(bigos).center());
    EXPECT_TRUE(PageText().contains("[dodaj do notesu]"));
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_TRUE(Find<QWidget>("Label1")->isEnabled());
    EXPECT_EQ(spin->value(), 8); // the portions as the cook left them
    EXPECT_NE(ReadFile("data/temp.html").find("<td>2</td>"), std::string::npos);
}

// Starts the window over one recipe whose title is too long for the message strip. The test
// follows the page's link straight after Start(), so it relies on the started window already
// showing that recipe.
class LongTitleTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml",
                      "<przepisy>" + Recipe(kTitle, "4", Category("Obiady")) + "</przepisy>");
        Start();
    }
    // Initialised when the fixture is constructed, hence ready when SetUp() builds the database
    // from it.
    const std::string kTitle = "Pierogi z kapustą kiszoną i grzybami leśnymi według przepisu "
                               "babci Zofii spod Nowego Targu";
};

// A title too long for the strip is shortened; what happened to it is still said in full.
TEST_F(LongTitleTest, TheNotebookMessageShortensTheTitleAndKeepsItsSense) {
    ClickLink("$dodaj_przepis$");
    auto* status = Find<QLabel>("NotebookStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->toolTip(),
              "Przepis „" + QString::fromStdString(kTitle) + "” jest w notesie.");
    // Which form appears depends on the font and the strip's width, so both are accepted: the
    // short sentence, or the full one with the title cut by an ellipsis (U+2026) just before its
    // closing quote.
    const QString shown = status->text();
    EXPECT_TRUE(shown == "Dodano do notesu." ||
                (shown.startsWith("Przepis „Pierogi") &&
                 shown.endsWith(QString(QChar(0x2026)) + "” jest w notesie.")))
        << shown.toStdString();
    // Whichever form was chosen, its drawn width must fit the label.
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
}

TEST_F(FirstUseTest, NotebookChangesAreAnnouncedAndADeletedPageLeavesTheView) {
    ClickLink("$dodaj_przepis$");
    auto* status = Find<QLabel>("NotebookStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->toolTip(), "Przepis „Bigos” jest w notesie.");
    // The whole message, or where the strip has too little room the short one.
    EXPECT_TRUE(status->text() == status->toolTip() || status->text() == "Dodano do notesu.")
        << status->text().toStdString();
    EXPECT_TRUE(status->isVisible());
    // The message never widens the window.
    EXPECT_EQ(window->width(), 996);
    // The shopping list is a second entry, named after the recipe with " składniki" added.
    ClickLink("$dodaj_skladniki$");
    EXPECT_EQ(status->toolTip(), "Lista zakupów „Bigos składniki” jest w notesie.");

    OpenNotebookTab();
    auto* notes = Find<QListWidget>("ListBox1");
    // An exact match is needed, since "Bigos składniki" also begins with "Bigos".
    const QList<QListWidgetItem*> entry = notes->findItems("Bigos", Qt::MatchExactly);
    ASSERT_EQ(entry.size(), 1);
    notes->setCurrentItem(entry[0]);
    // The notebook link is on the recipe's page and not on the stored entry, so its absence shows
    // that the entry is on view.
    ASSERT_FALSE(PageText().contains("[dodaj do notesu]"));
    Find<QToolButton>("SpeedButton2")->click();
    EXPECT_FALSE(Exists("notes/Bigos"));
    EXPECT_EQ(status->toolTip(), "Usunięto z notesu: „Bigos”.");
    // The view shows the recipe again, not the page just deleted.
    EXPECT_TRUE(PageText().contains("[dodaj do notesu]"));

    // Deleting an entry that is not shown leaves the view alone.
    const QList<QListWidgetItem*> list = notes->findItems("Bigos składniki", Qt::MatchExactly);
    ASSERT_EQ(list.size(), 1);
    // Any existing file other than the entry will do here: the view must show something the
    // deletion does not concern.
    window->ShowPage(Path("data/style.css"));
    const std::filesystem::path shown = View()->CurrentFile();
    {
        // With the list's signals blocked the row becomes current without the window hearing of
        // it, so the entry is not opened. The inner scope ends the blocking before the delete
        // button is pressed.
        const QSignalBlocker quiet(notes);
        notes->setCurrentItem(list[0]);
    }
    Find<QToolButton>("SpeedButton2")->click();
    EXPECT_EQ(View()->CurrentFile(), shown);
}

TEST_F(FirstUseTest, TheLastSearchCaptionFitsTheDefaultPanel) {
    auto* list = Find<QTreeView>("ListView1");
    ASSERT_TRUE(list->wordWrap());
    QApplication::processEvents();
    const QModelIndex entry = list->model()->index(0, 0);
    ASSERT_EQ(entry.data().toString(), "[Ostatnie wyszukiwanie]");
    // The text's room beside the 32-pixel picture, wrapped at spaces, within the row.
    const QRect row = list->visualRect(entry);
    // The width left for the text is the row less the picture and 12 pixels of spacing: a row of
    // 180 would leave 180 - 32 - 12 = 136.
    const int room = row.width() - list->iconSize().width() - 12;
    // The height of 1000 leaves the wrapped text unbounded downwards. Wrapping is at spaces only,
    // so a single word wider than the room makes the width check fail.
    const QRect text = list->fontMetrics().boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap,
                                                        entry.data().toString());
    EXPECT_LE(text.width(), room);
    EXPECT_LE(text.height(), row.height());
}

TEST_F(FirstUseTest, EveryTabOfTheLeftPanelShowsWholeAtTheFirstStartWidth) {
    auto* tabs = Find<QTabWidget>("PageControl1");
    QApplication::processEvents();
    ASSERT_EQ(tabs->count(), 3);
    const QTabBar* bar = tabs->tabBar();
    EXPECT_EQ(Find<QWidget>("Panel4")->width(), 185);
    EXPECT_LE(bar->width(), tabs->width());
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        const QRect tab = bar->tabRect(i);
        EXPECT_GE(tab.left(), 0);
        // QRect::right() is left + width - 1, so in a bar 185 wide the last pixel a tab may cover
        // is 184.
        EXPECT_LE(tab.right(), bar->width() - 1);
        // The caption whole, not elided.
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(tabs->tabText(i).remove(u'&')));
    }
}

// The window as a cook with a larger desktop font sees it.
class LargeFontTest : public WindowTest {
protected:
    // The font is set before the window exists, so its first layout is already made with it. A
    // usual size of 10 points becomes 16.
    void SetUp() override {
        QFont large = usual_;
        large.setPointSizeF(large.pointSizeF() * 1.6);
        QApplication::setFont(large);
        WindowTest::SetUp();
        WriteDatabase("db1.xml", "");
        Start();
        QApplication::processEvents();
    }
    // The application font is shared by the whole test process, so it is put back for later tests,
    // after the window using the large one has gone.
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(usual_);
    }

private:
    // Read when the fixture is constructed, before SetUp() changes the font.
    QFont usual_ = QApplication::font();
};

TEST_F(LargeFontTest, TheLeftPanelWidensRatherThanHidingATab) {
    auto* tabs = Find<QTabWidget>("PageControl1");
    const QTabBar* bar = tabs->tabBar();
    // 185 is the panel's width with the usual font; the larger captions must push it beyond that.
    EXPECT_GT(Find<QWidget>("Panel4")->width(), 185);
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(bar->tabRect(i).right(), bar->width() - 1) << tabs->tabText(i).toStdString();
}

TEST_F(FirstUseTest, ALargerWindowGivesTheNewHeightToThePage) {
    window->resize(996, 611);
    QApplication::processEvents();
    auto* list = Find<QWidget>("ListView2");
    auto* page = Find<QWidget>("WebBrowser1");
    const int listHeight = list->height();
    const int pageHeight = page->height();
    EXPECT_EQ(listHeight, 217); // the first start's sizes stay as laid out
    window->resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(list->height(), listHeight);
    // The window grew by 900 - 611 = 289 pixels, and the page gets the whole of it while the list
    // keeps its height.
    EXPECT_EQ(page->height(), pageHeight + 289);
}

// Every picture has its double-size drawing beside it, for a screen of double density.
TEST(Pictures, EachHasATwiceAsLargeDrawing) {
    const QStringList names = QDir(QStringLiteral(":/images")).entryList({"*.png"});
    int pairs = 0;
    for (const QString& name : names) {
        if (name.endsWith(QStringLiteral("@2x.png")))
            continue;
        const QImage once(QStringLiteral(":/images/") + name);
        QString twiceName = name;
        twiceName.insert(name.size() - 4, QStringLiteral("@2x"));
        const QImage twice(QStringLiteral(":/images/") + twiceName);
        ASSERT_FALSE(once.isNull()) << name.toStdString();
        // A missing drawing loads as a null image of size 0 x 0, so it fails here as well as one
        // of the wrong size.
        EXPECT_EQ(twice.size(), once.size() * 2) << twiceName.toStdString();
        // Qt sets the ratio from the "@2x" in the file name when it loads the image.
        EXPECT_EQ(twice.devicePixelRatio(), 2.0) << twiceName.toStdString();
        ++pairs;
    }
    // Keeps the test from passing on an empty or nearly empty listing, where the loop would have
    // checked little or nothing.
    EXPECT_GE(pairs, 20);
}

} // namespace
} // namespace solvarin::test
