// The page view: local pages as Windows-1250 HTML, resources only from the shown folders (without
// any, from beside the page), on screen and on paper.

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <fstream>
#include <gtest/gtest.h>

#include "core/text/text.h"
#include "ui/main/page_view.h"

namespace solvarin {
namespace {

// Drives a PageView against a temporary folder tree and checks which page it shows, which
// resources it lends and where it scrolls. SetUp writes the pages and installs a navigation hook
// that records addresses and copies cancelAll into the view's cancel flag. Tests then navigate, or
// emit a link click, and compare the recorded addresses, the current file and the visible text.
// The picture tests draw the document and look for colours: green marks a picture that must
// appear, red one that must not.
class PageViewTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing is written under
        // an empty root.
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root / "notes");
        // Lies one level above the pages. It has to exist: only then does an empty answer for it
        // mean refusal and not a missing file.
        Write("outside.css", "p {}");
        Write("notes/style.css", "h1 { color: #803000; }");
        Write("notes/Żurek", "<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                             "href=\"style.css\"></head><body><h1>Żurek</h1>"
                             "<a href=\"inne\">dalej</a> <a href=\"#dol\">dół</a></body></html>");
        Write("notes/inne", "<html><body>Inna strona</body></html>");
        // cancelAll is read when the hook runs, so a test may still set it after SetUp.
        view.SetBeforeNavigate([this](const QString& address, bool& cancel) {
            addresses << address;
            cancel = cancelAll;
        });
    }

    void Write(const std::string& relative, const std::string& utf8) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next Navigate. Writing an existing name replaces its content.
        std::ofstream(root / relative, std::ios::binary) << Utf8ToCp1250(utf8);
    }

    // The address the hook sees for a file below the folder.
    QString PathText(const std::string& relative) const {
        return QString::fromStdString((root / relative).string());
    }

    // Declared before the view and so destroyed after it: the folder is removed only once the view
    // is gone.
    QTemporaryDir dir;
    std::filesystem::path root;
    PageView view;
    QStringList addresses;
    bool cancelAll = false;
};

TEST_F(PageViewTest, FileWithoutExtensionIsShownAsWindows1250Html) {
    view.Navigate(root / "notes/Żurek");
    // Comparing the whole list also shows that one Navigate calls the hook exactly once.
    EXPECT_EQ(addresses, QStringList({PathText("notes/Żurek")}));
    // "Ż" is the single byte AF in Windows-1250, which is no valid start of a UTF-8 character, so
    // a page decoded as UTF-8 would fail here.
    EXPECT_TRUE(view.toPlainText().startsWith("Żurek"));
    EXPECT_EQ(view.CurrentFile(), root / "notes/Żurek");
}

TEST_F(PageViewTest, CancelledNavigationShowsNothingNew) {
    cancelAll = true;
    view.Navigate(root / "notes/Żurek");
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_TRUE(view.CurrentFile().empty());
}

TEST_F(PageViewTest, LinksResolveBesideThePageThroughTheHook) {
    view.Navigate(root / "notes/Żurek");
    // Emitting the signal stands in for a mouse click. The bare name has to be resolved against
    // notes, the folder of the page shown.
    emit view.anchorClicked(QUrl("inne"));
    EXPECT_EQ(addresses.back(), PathText("notes/inne"));
    EXPECT_EQ(view.CurrentFile(), root / "notes/inne");
    EXPECT_TRUE(view.toPlainText().contains("Inna strona"));
}

TEST_F(PageViewTest, ResourcesComeOnlyFromThePagesFolder) {
    view.Navigate(root / "notes/Żurek");
    EXPECT_EQ(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).toString(),
              "h1 { color: #803000; }");
    // The same file is asked for twice, by climbing with ".." and by its full address, since a
    // check of one form alone could miss the other.
    EXPECT_TRUE(view.loadResource(QTextDocument::StyleSheetResource, QUrl("../outside.css"))
                    .toByteArray()
                    .isEmpty());
    EXPECT_TRUE(view.loadResource(QTextDocument::StyleSheetResource,
                                  QUrl::fromLocalFile(PathText("outside.css")))
                    .toByteArray()
                    .isEmpty());
    // Nothing remote is fetched: the picture of a missing one, which no Qt fallback replaces.
    EXPECT_EQ(qvariant_cast<QImage>(view.loadResource(QTextDocument::ImageResource,
                                                      QUrl("https://example.org/a.png"))),
              PageResources::MissingPicture());
}

TEST_F(PageViewTest, TheDocumentReadsNoFileTheViewRefuses) {
    // Qt's document would read a refused local file itself (a page's <img src="/dev/zero">
    // without end): the view answers every local name, with no bytes where it refuses.
    view.Navigate(root / "notes/Żurek");
    // Asks through the document, as its layout does, where the test above calls the view directly.
    const auto resource = [&](int type, const QUrl& name) {
        return view.document()->resource(type, name).toByteArray();
    };
    EXPECT_EQ(resource(QTextDocument::StyleSheetResource, QUrl("style.css")),
              "h1 { color: #803000; }");
    EXPECT_EQ(
        resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(PathText("outside.css"))),
        "");
    EXPECT_EQ(resource(QTextDocument::ImageResource, QUrl::fromLocalFile("/etc/hostname")), "");
    // Without a scheme QUrl counts this address as relative although its path is absolute, so it
    // is a different case from the file address above.
    EXPECT_EQ(resource(QTextDocument::ImageResource, QUrl("/etc/hostname")), "");
}

// A picture of one colour, 40 by 30, written as a PNG file.
void WritePicture(const std::filesystem::path& file, QColor colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    // ASSERT returns from this helper only; the calling test is marked failed but goes on.
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG")) << file;
}

// Whether any pixel of the document, drawn as a printer or the screen would, has `colour`.
bool ShowsColour(QTextDocument& document, QColor colour) {
    // The width has to be set first, because the height in size() follows from the line breaks.
    document.setTextWidth(600);
    const QSize size = document.size().toSize();
    // At least one pixel each way, since QPainter cannot paint on a null image.
    QImage drawn(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        // The inner scope ends the painting before the pixels are read.
        QPainter painter(&drawn);
        document.drawContents(&painter);
    }
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(PageViewTest, PicturesComeOnlyFromTheShownFoldersOnScreenAndOnPaper) {
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "poza");
    WritePicture(root / "data/w-danych.png", Qt::green);
    WritePicture(root / "poza/obraz.png", Qt::red);
    view.SetShownFolders({root / "notes", root / "data"});
    const std::string outside = (root / "poza/obraz.png").string();
    // Each way a page can name the picture outside: Qt's document would open it itself.
    Write("notes/Obrazy", "<html><body><p>Obrazy</p><img src=\"../data/w-danych.png\">"
                          "<img src=\"" +
                              outside + "\"><img src=\"file://" + outside +
                              "\"><img src=\"../poza/obraz.png\"></body></html>");
    view.Navigate(root / "notes/Obrazy");
    // Green proves that pictures are loaded and drawn at all; without it the missing red would
    // prove nothing.
    EXPECT_TRUE(ShowsColour(*view.document(), Qt::green));
    EXPECT_FALSE(ShowsColour(*view.document(), Qt::red));
    // The copy is a separate document owned by the caller, so what the screen refuses has to be
    // checked again on paper.
    const std::unique_ptr<QTextDocument> paper = view.PrintableCopy({}, {});
    EXPECT_TRUE(ShowsColour(*paper, Qt::green));
    EXPECT_FALSE(ShowsColour(*paper, Qt::red));
}

TEST_F(PageViewTest, WithoutShownFoldersOnlyThePagesOwnFolderLends) {
    std::filesystem::create_directories(root / "data");
    WritePicture(root / "notes/obok.png", Qt::green);
    // The same place that lent its picture in the test above; here SetShownFolders is not called,
    // so it must be refused.
    WritePicture(root / "data/w-danych.png", Qt::red);
    Write("notes/Obrazy", "<html><body><img src=\"obok.png\">"
                          "<img src=\"../data/w-danych.png\"></body></html>");
    view.Navigate(root / "notes/Obrazy");
    EXPECT_TRUE(ShowsColour(*view.document(), Qt::green));
    EXPECT_FALSE(ShowsColour(*view.document(), Qt::red));
}

TEST_F(PageViewTest, FolderWhoseNameIsNoTextKeepsItsPagesLinksAndResources) {
    // "łód" in Windows-1250 bytes: no QString holds this name.
    const std::filesystem::path folder = root / "prog-\xB3\xF3"
                                                "d";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "strona", std::ios::binary)
        << "<html><body><p>Pierwsza</p><a href=\"druga\">dalej</a></body></html>";
    std::ofstream(folder / "druga", std::ios::binary) << "<html><body>Druga strona</body></html>";
    std::ofstream(folder / "style.css", std::ios::binary) << "p { color: red; }";
    view.Navigate(folder / "strona");
    EXPECT_TRUE(view.toPlainText().startsWith("Pierwsza"));
    EXPECT_EQ(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).toString(),
              "p { color: red; }");
    emit view.anchorClicked(QUrl("druga"));
    // Compared as paths: converting the folder's name to a QString would replace its bytes and
    // name another folder.
    EXPECT_EQ(view.CurrentFile(), folder / "druga");
    EXPECT_TRUE(view.toPlainText().contains("Druga strona"));
    // QTemporaryDir cannot see this name to remove it.
    std::filesystem::remove_all(folder);
}

TEST_F(PageViewTest, SamePageAgainKeepsItsPlaceAndAChangedOneStartsAtTheTop) {
    // The closing tags are left off so that the changed version can add one more paragraph.
    std::string longPage = "<html><body>";
    for (int i = 0; i < 300; ++i)
        longPage += "<p>wiersz " + std::to_string(i) + "</p>";
    Write("notes/długa", longPage + "</body></html>");
    view.resize(300, 200);
    view.show();
    view.Navigate(root / "notes/długa");
    QScrollBar* bar = view.verticalScrollBar();
    // With nothing to scroll, the middle would be 0 and keeping the place could not be told from
    // starting at the top.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();

    view.Navigate(root / "notes/długa");
    EXPECT_EQ(bar->value(), place);

    // Same path, other content: the place is dropped because the page changed, not because another
    // file was opened.
    Write("notes/długa", longPage + "<p>koniec</p></body></html>");
    view.Navigate(root / "notes/długa");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(view.toPlainText().endsWith("koniec"));
}

TEST_F(PageViewTest, MissingFileShowsAPolishNotice) {
    view.Navigate(root / "notes/brak");
    EXPECT_TRUE(view.toPlainText().startsWith("Nie można wyświetlić strony"));
}

} // namespace
} // namespace solvarin
