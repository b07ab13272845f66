// A recipe's photo from the main window: added from a file in three sizes, shown on the page,
// opened whole, in cooking mode and on paper, saved into a handed-over page, removed; refused
// pictures write nothing.

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "core/book/book_folder.h"
#include "core/book/recipe_photo.h"
#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/model/program_folder.h"
#include "core/render/page_photo.h"
#include "tests/ui_support/picture_bytes.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/cooking/cooking_window.h"
#include "ui/editor/edytorfrm.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

namespace fs = std::filesystem;

// The page template with the photo's place beside the title, as the delivered one has it.
const std::string kPhotoTemplate = [] {
    std::string t = kPageTemplate;
    // 16 is the length of "<h1>{title}</h1>" (4 + 7 + 5). Were the heading not in the template,
    // find would return npos and replace would throw.
    t.replace(t.find("<h1>{title}</h1>"), 16, "<h1>{title}</h1>{zdjecie}");
    return t;
}();

// Encodes a two-coloured picture in memory: at 800 wide, columns 0 to 399 are green and 400 to 799
// red. A format that Qt cannot write leaves the bytes empty.
QByteArray Picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 60, 30));
    // A left half of another colour shows which part the square thumbnail keeps.
    QPainter(&image).fillRect(0, 0, width / 2, height, QColor(20, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray Png(int width, int height) {
    return Picture(width, height, "PNG");
}

// Reads the size through the reader without decoding the picture into an image. A missing or
// unreadable file gives an invalid size, which matches none of the expected ones.
QSize JpegSize(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    EXPECT_EQ(reader.format(), "jpeg") << file;
    return reader.size();
}

// Sets up one delivered recipe and one own recipe, "Moja zupa", whose photo the tests add, replace
// and remove. The window is not opened here: a test calls Start itself, so it can still change
// files on disk first. The usual order is Start, ShowOwnRecipe, OfferFile, then Trigger, because
// the photo commands act on the recipe shown and the open dialog answers with the file offered
// last.
class PhotoWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The base fixture goes first; the lines after it write into the folder it prepares.
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        WriteFile("data/szablon.html", kPhotoTemplate);
        SaveOwnRecipe("Moja zupa");
    }
    // Worked out from the title alone, so it can be asked for before the folder exists and after
    // it is gone.
    fs::path PhotoDir() const { return ProgramFolder(root).OwnPhotoDir("Moja zupa"); }
    // Writes a picture file for the open dialog to answer with.
    void OfferFile(const std::string& name, const QByteArray& bytes) {
        // A later offer under the same name overwrites the earlier file. The stream closes at the
        // end of its statement, so the bytes are on disk before the command reads them.
        const fs::path file = root / name;
        std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
        desktop->openName = QString::fromStdString(file.string());
    }
    void ShowOwnRecipe() {
        // The category comes first, since the recipe is picked from the list it fills.
        SelectCategory(QStringLiteral("[Moje przepisy]"));
        SelectRecipe(QStringLiteral("Moja zupa"));
    }
    QAction* Command(const char* name) const { return Find<QAction>(name); }
    void Trigger(const char* name) {
        QAction* action = Command(name);
        // Triggering a disabled QAction does nothing, so without this check a test would go on as
        // if the command had run.
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    std::string PageFileText() const { return ReadFile("data/temp.html"); }
};

TEST_F(PhotoWindowTest, APhotoAddedFromAFileIsKeptInThreeSizesAndShownBesideTheTitle) {
    Start();
    ShowOwnRecipe();
    // Both sides are below the 1920-pixel bound, so the full picture has to keep its 800 by 600.
    OfferFile("obiad.png", Png(800, 600));
    Trigger("Dodajzdjecie1");
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join(u'\n').toStdString();
    // The dialog starts among the cook's pictures (the home folder where there is none).
    ASSERT_FALSE(desktop->openFolders.isEmpty());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(desktop->openFolders.back(),
              QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    EXPECT_EQ(JpegSize(BookFolder::PhotoFull(PhotoDir())), QSize(800, 600));
    EXPECT_EQ(JpegSize(BookFolder::PhotoThumb(PhotoDir())), QSize(256, 256));
    EXPECT_EQ(JpegSize(BookFolder::PhotoThumb16(PhotoDir())), QSize(16, 16));
    // The thumbnail is the middle square: both colours, the green half on the left.
    const QImage thumb(QString::fromStdString(BookFolder::PhotoThumb(PhotoDir()).string()));
    // The middle square of 800 by 600 spans columns 100 to 700, scaled to 256. Thumbnail column 10
    // comes from about column 123, in the green half, and column 245 from about 674, in the red
    // one. The limits 90 and 150 lie below the painted 120 and 200 to leave room for JPEG loss.
    EXPECT_GT(thumb.pixelColor(10, 128).green(), 90);
    EXPECT_GT(thumb.pixelColor(245, 128).red(), 150);

    // The whole fragment is matched in one piece, which also fixes its place: directly after the
    // title, with the link to the full picture around the thumbnail.
    const std::string img = "<h1>Moja zupa</h1><a class=\"zdjecie\" href=\"" +
                            FileUrl(BookFolder::PhotoFull(PhotoDir())) + "\"><img src=\"" +
                            FileUrl(BookFolder::PhotoThumb(PhotoDir())) + "\" alt=\"\"></a>";
    EXPECT_NE(PageFileText().find(img), std::string::npos) << PageFileText();
    EXPECT_TRUE(Command("Usunzdjecie1")->isEnabled());
    // The view loads the thumbnail from the photos' folder.
    auto* view = Find<PageView>("WebBrowser1");
    const QVariant loaded = view->loadResource(
        QTextDocument::ImageResource,
        QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(BookFolder::PhotoThumb(PhotoDir())))));
    EXPECT_EQ(loaded.value<QImage>().size(), QSize(256, 256));
}

TEST_F(PhotoWindowTest, TheFullPictureIsBoundedAndTheThumbnailSquareWhateverTheShape) {
    Start();
    ShowOwnRecipe();
    // The longer side is brought down to 1920 and the other follows in proportion: 4000 by 1000 is
    // scaled by 0.48 to 1920 by 480, and 600 by 2400 by 0.8 to 480 by 1920. Nothing is enlarged,
    // so 300 by 200 stays.
    const struct {
        const char* behaviour;
        QSize picture;
        const char* format;
        QSize full;
    } cases[] = {
        {"a wide picture bounded by its width", {4000, 1000}, "PNG", {1920, 480}},
        {"a tall picture bounded by its height", {600, 2400}, "PNG", {480, 1920}},
        {"a small picture stays as it is", {300, 200}, "PNG", {300, 200}},
        {"a JPEG bounded as it is decoded", {3000, 2000}, "JPEG", {1920, 1280}},
        // Past what Qt decodes by its own bound (128 MB), within the program's pixels.
        {"a 48-megapixel phone photo", {8000, 6000}, "JPEG", {1920, 1440}},
        {"a 36-megapixel PNG", {6000, 6000}, "PNG", {1920, 1920}},
    };
    for (const auto& c : cases) {
        // The name stays p.png for the JPEG cases too, so the content has to decide the format.
        // From the second round on, the photo replaces the one before.
        OfferFile("p.png", Picture(c.picture.width(), c.picture.height(), c.format));
        Trigger("Dodajzdjecie1");
        EXPECT_EQ(JpegSize(BookFolder::PhotoFull(PhotoDir())), c.full) << c.behaviour;
        EXPECT_EQ(JpegSize(BookFolder::PhotoThumb(PhotoDir())), QSize(256, 256)) << c.behaviour;
        EXPECT_EQ(JpegSize(BookFolder::PhotoThumb16(PhotoDir())), QSize(16, 16)) << c.behaviour;
    }
    // Messages are not cleared between rounds, so one check covers them all.
    EXPECT_TRUE(desktop->Errors().isEmpty());
}

TEST_F(PhotoWindowTest, ARecipeWithoutAPhotoRendersAsWithoutThePlace) {
    // Both pages, the delivered recipe's and the own one's, are the template's without {zdjecie}.
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    // The pages are first taken with the photo's place in the template, then compared with those
    // the plain template gives.
    const std::string bigos = PageFileText();
    ShowOwnRecipe();
    const std::string own = PageFileText();
    // The window is closed before the template is exchanged, so the second Start works from the
    // plain one.
    Stop();
    WriteFile("data/szablon.html", kPageTemplate);
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    EXPECT_EQ(PageFileText(), bigos);
    ShowOwnRecipe();
    EXPECT_EQ(PageFileText(), own);
    // Rules out that the two pages agree only because both carry a picture.
    EXPECT_EQ(own.find("<img src=\"file:"), std::string::npos);
}

TEST_F(PhotoWindowTest, ADeliveredRecipeTakesNoPhoto) {
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    EXPECT_FALSE(Command("Dodajzdjecie1")->isEnabled());
    EXPECT_FALSE(Command("Usunzdjecie1")->isEnabled());
    OfferFile("p.png", Png(40, 30));
    // Through the window's entry point too (as an import would call it): refused, nothing made.
    std::size_t bigos = 0;
    // Calling past the disabled command shows that SavePhotoFor itself refuses, by throwing, and
    // leaves no folder behind.
    EXPECT_THROW(window->SavePhotoFor(bigos, Png(40, 30)), Error);
    EXPECT_FALSE(Exists("moje/zdjecia/Bigos"));
    ShowOwnRecipe();
    // The commands follow the recipe shown: an own recipe without a photo can be given one but has
    // none to remove.
    EXPECT_TRUE(Command("Dodajzdjecie1")->isEnabled());
    EXPECT_FALSE(Command("Usunzdjecie1")->isEnabled());
}

TEST_F(PhotoWindowTest, ARefusedPictureIsSaidAndWritesNothing) {
    Start();
    ShowOwnRecipe();
    const std::string before = PageFileText();
    // Its first 60 bytes hold the 8-byte signature and the 25-byte header chunk but not the
    // complete pixel data, which makes it the damaged picture in the table and at the end of the
    // test.
    const QByteArray png = Png(500, 400);
    const struct {
        const char* behaviour;
        QByteArray bytes;
    } cases[] = {
        {"text named .jpg", QByteArray("to nie jest zdj\xC4\x99"
                                       "cie")},
        {"a picture of another kind",
         [] {
             static constexpr char kGif[] = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
             // The bytes contain zeros, so the length has to be passed; taken as a C string they
             // would end at the first one. The minus 1 drops the literal's terminator.
             return QByteArray(kGif, sizeof kGif - 1);
         }()},
        {"a damaged PNG: its header without its pixels", png.left(60)},
        {"an empty file", QByteArray()},
        {"a PNG claiming 60000 x 60000 pixels",
         [] {
             // A valid header (its checksum included) naming a picture too large to decode.
             QByteArray b = PictureBytes(1, 1, Qt::black);
             const char size[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
             b.replace(16, 8, QByteArray(size, 8));
             return b;
         }()},
    };
    for (const auto& c : cases) {
        // Cleared in each round so that the count of one error belongs to this case alone.
        desktop->messages.clear();
        OfferFile("zdjecie.jpg", c.bytes);
        Trigger("Dodajzdjecie1");
        EXPECT_EQ(desktop->Errors().size(), 1) << c.behaviour;
        // Exists takes a path below the root, hence the conversion. Not even an empty folder may
        // remain after a refusal.
        EXPECT_FALSE(Exists(PhotoDir().lexically_relative(root))) << c.behaviour;
        EXPECT_EQ(PageFileText(), before) << c.behaviour;
    }
    // A too large file is refused by its size before it is read whole.
    desktop->messages.clear();
    // One byte over the limit. The content is no picture either, so only the "MB" in the message
    // tells the refusal by size from a failed decoding.
    OfferFile("duze.jpg", QByteArray(static_cast<qsizetype>(kPhotoMaxFileBytes + 1), 'x'));
    Trigger("Dodajzdjecie1");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors().front().contains(QStringLiteral("MB")));
    EXPECT_FALSE(Exists(PhotoDir().lexically_relative(root)));

    // A photo it has stays as it was when a broken one is offered in its place.
    OfferFile("dobre.png", png);
    Trigger("Dodajzdjecie1");
    // Kept as bytes: a photo encoded again at the same size would still be noticed.
    const std::string full = ReadFile(BookFolder::PhotoFull(PhotoDir()).lexically_relative(root));
    desktop->messages.clear();
    OfferFile("zle.png", png.left(60));
    Trigger("Dodajzdjecie1");
    EXPECT_EQ(desktop->Errors().size(), 1);
    EXPECT_EQ(ReadFile(BookFolder::PhotoFull(PhotoDir()).lexically_relative(root)), full);
    // The full picture and the two thumbnails; a file left over from the failed replacement would
    // make it four.
    EXPECT_EQ(std::distance(fs::directory_iterator(PhotoDir()), fs::directory_iterator()), 3);
}

TEST_F(PhotoWindowTest, RemovingAsksFirstAndTakesThePhotoOffThePage) {
    Start();
    ShowOwnRecipe();
    const std::string without = PageFileText();
    OfferFile("p.png", Png(300, 300));
    Trigger("Dodajzdjecie1");
    // Makes the last comparison meaningful: the photo did change the page, so equality afterwards
    // means that it was taken off again.
    ASSERT_NE(PageFileText(), without);

    // With "No" the photo has to stay, and the question has to name the recipe it concerns.
    desktop->answers = {QMessageBox::No};
    Trigger("Usunzdjecie1");
    EXPECT_TRUE(HasPhotoIn(PhotoDir()));
    ASSERT_FALSE(desktop->messages.empty());
    EXPECT_TRUE(desktop->messages.back().text.contains(QStringLiteral("Moja zupa")));

    desktop->answers = {QMessageBox::Yes};
    Trigger("Usunzdjecie1");
    // The folder itself goes, not only the pictures in it.
    EXPECT_FALSE(Exists(PhotoDir().lexically_relative(root)));
    // The page is written again without being selected anew and matches the earlier one byte for
    // byte.
    EXPECT_EQ(PageFileText(), without);
    EXPECT_FALSE(Command("Usunzdjecie1")->isEnabled());
    EXPECT_TRUE(Command("Dodajzdjecie1")->isEnabled());
}

QByteArray PngOf(QColor colour) {
    return PictureBytes(300, 300, colour);
}

TEST_F(PhotoWindowTest, ANewPhotoInPlaceOfTheOldOneIsTheOneShown) {
    Start();
    ShowOwnRecipe();
    auto* view = Find<PageView>("WebBrowser1");
    const QUrl thumb =
        QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(BookFolder::PhotoThumb(PhotoDir()))));
    // QTextDocument keeps the resources it has loaded by their address. Asking through the
    // document therefore returns the old picture if the view does not drop it when the photo
    // changes.
    const auto shownColour = [&] {
        return view->document()
            ->resource(QTextDocument::ImageResource, thumb)
            .value<QImage>()
            .pixelColor(128, 128);
    };
    OfferFile("p.png", PngOf(Qt::red));
    Trigger("Dodajzdjecie1");
    // The limits leave room for JPEG loss in a colour that was 255 or 0.
    EXPECT_GT(shownColour().red(), 200);
    // The page's text is the same: the picture behind the same address changed.
    OfferFile("p.png", PngOf(Qt::blue));
    Trigger("Dodajzdjecie1");
    EXPECT_GT(shownColour().blue(), 200);
    EXPECT_LT(shownColour().red(), 50);
}

TEST_F(PhotoWindowTest, RemovingTheRecipeRemovesItsPhoto) {
    Start();
    ShowOwnRecipe();
    OfferFile("p.png", Png(300, 300));
    Trigger("Dodajzdjecie1");
    ASSERT_TRUE(HasPhotoIn(PhotoDir()));
    // Answers the question about removing the recipe; its photo folder has to go along without
    // being left for a later recipe of the same title.
    desktop->answers = {QMessageBox::Yes};
    Trigger("Usunprzepis1");
    EXPECT_FALSE(Exists(PhotoDir().lexically_relative(root)));
    EXPECT_TRUE(desktop->Errors().isEmpty());
}

TEST_F(PhotoWindowTest, ARenamedRecipeTakesItsPhotoAlong) {
    Start();
    ShowOwnRecipe();
    OfferFile("p.png", Png(300, 300));
    Trigger("Dodajzdjecie1");
    // The folder follows from the title, so a new title means another folder and the pictures have
    // to move.
    const fs::path renamed = ProgramFolder(root).OwnPhotoDir("Zupa dyniowa");
    // Set before the click, because the editor opens within it and this function plays the user:
    // it changes the title, saves and returns the dialog's own result.
    desktop->onDialog = [](QDialog& d) {
        auto* editor = qobject_cast<TEdytorFrm*>(&d);
        EXPECT_NE(editor, nullptr);
        editor->findChild<QLineEdit*>(QStringLiteral("Tytul"))
            ->setText(QStringLiteral("Zupa dyniowa"));
        editor->PrzyciskiSave();
        return editor->result();
    };
    window->Edytujprzepis1Click();
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join(u'\n').toStdString();
    EXPECT_FALSE(Exists(PhotoDir().lexically_relative(root)));
    EXPECT_TRUE(HasPhotoIn(renamed));
    // The renamed recipe's page shows the photo from its new place.
    EXPECT_NE(PageFileText().find(FileUrl(BookFolder::PhotoThumb(renamed))), std::string::npos);
}

TEST_F(PhotoWindowTest, AClickOnTheThumbnailShowsTheFullPicture) {
    Start();
    ShowOwnRecipe();
    OfferFile("p.png", Png(640, 480));
    Trigger("Dodajzdjecie1");
    auto* view = Find<PageView>("WebBrowser1");
    // The link is the one the page holds around the thumbnail.
    ClickLink(QString::fromStdString(FileUrl(BookFolder::PhotoFull(PhotoDir()))));
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors().join(u'\n').toStdString();
    EXPECT_EQ(view->CurrentFile(), BookFolder::PhotoFull(PhotoDir()));
    // The picture itself, not its bytes read as text.
    EXPECT_TRUE(view->toPlainText().trimmed().size() <= 1) << view->toPlainText().toStdString();
    const QString html = view->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("full.jpg"))) << html.toStdString();
    // The bare name is resolved against the folder of the file shown. 640 by 480 is the full
    // picture; the thumbnail would be 256 by 256.
    const QVariant picture =
        view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("full.jpg")));
    EXPECT_EQ(picture.value<QImage>().size(), QSize(640, 480));
}

TEST_F(PhotoWindowTest, CookingModeShowsThePhotoOnItsFirstScreenOnly) {
    {
        // The collection lives only in this block: the recipe reaches the window through the files
        // on disk, read at Start.
        TKolekcja k;
        const ProgramFolder folder(root);
        LoadProgramFolder(folder, k);
        TPrzepis r;
        r.tytul = "Dwa kroki";
        r.kategorie.push_back({"Zupy"});
        r.opis = {"Pokr\xF3j warzywa.", "Gotuj do mi\xEAkko\x9Cci."};
        AddOwnRecipe(k, folder, r);
    }
    // A second recipe without a photo, for the last part of the test.
    SaveOwnRecipe("Bez zdjecia");
    Start();
    SelectCategory(QStringLiteral("[Moje przepisy]"));
    SelectRecipe(QStringLiteral("Dwa kroki"));
    OfferFile("p.png", Png(400, 300));
    Trigger("Dodajzdjecie1");
    window->Gotuj1Click();
    auto* cooking = qobject_cast<CookingWindow*>(window->CookingWindow());
    ASSERT_NE(cooking, nullptr);
    // Two lines of opis make two steps, so there is a second screen on which the photo must be
    // absent.
    ASSERT_EQ(cooking->StepCount(), 2);
    auto* photo = cooking->findChild<QLabel*>(QStringLiteral("Photo"));
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(cooking->PhotoShown());
    EXPECT_FALSE(photo->pixmap().isNull());
    cooking->NextStep();
    EXPECT_FALSE(cooking->PhotoShown());
    cooking->PreviousStep();
    EXPECT_TRUE(cooking->PhotoShown());
    cooking->close();
    // Carries out pending deferred deletions at once, as no event loop is running here to do so.
    // From here on the earlier cooking and photo pointers must not be used; cooking is assigned
    // anew below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SelectRecipe(QStringLiteral("Bez zdjecia"));
    window->Gotuj1Click();
    cooking = qobject_cast<CookingWindow*>(window->CookingWindow());
    ASSERT_NE(cooking, nullptr);
    EXPECT_FALSE(cooking->PhotoShown());
    cooking->close();
}

TEST_F(PhotoWindowTest, ThePrintedPageHoldsThePhoto) {
    Start();
    ShowOwnRecipe();
    OfferFile("p.png", Png(300, 200));
    Trigger("Dodajzdjecie1");
    // Starts as an invalid size, so the last check fails if no thumbnail is found in the printed
    // document.
    QSize printed;
    desktop->onPrint = [&](QTextDocument& document) {
        // A picture in a QTextDocument is a fragment with an image format, so the blocks are
        // searched fragment by fragment for the thumbnail's name.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat() ||
                    !format.toImageFormat().name().contains(QStringLiteral("thumb.jpg")))
                    continue;
                // Loaded through the printed document itself: a name alone would not show that the
                // picture reaches the paper.
                printed =
                    document
                        .resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                        .value<QImage>()
                        .size();
            }
    };
    Find<QToolButton>("SpeedButton4")->click();
    // Also proves that the function above was reached and ran for a single print.
    EXPECT_EQ(desktop->prints, 1);
    EXPECT_EQ(printed, QSize(256, 256));
}

TEST_F(PhotoWindowTest, ASavedPageCarriesThePhotoEmbedded) {
    Start();
    ShowOwnRecipe();
    OfferFile("p.png", Png(300, 200));
    Trigger("Dodajzdjecie1");
    // Given without an extension; the page is read back below as zupa.html, so saving has to add
    // it.
    desktop->saveName = QString::fromStdString(Path("zupa").string());
    Find<QToolButton>("SpeedButton3")->click();
    const std::string saved = ReadFile("zupa.html");
    // "/9j/" is Base64 for FF D8 FF, the bytes a JPEG begins with, so the data is a real picture
    // and not merely an address of the right form.
    EXPECT_NE(saved.find("<img src=\"data:image/jpeg;base64,/9j/"), std::string::npos) << saved;
    // No reference to the local thumbnail may remain, since it would lead nowhere once the page is
    // handed to someone else.
    EXPECT_EQ(saved.find("thumb.jpg"), std::string::npos);
}

} // namespace
} // namespace solvarin::test
