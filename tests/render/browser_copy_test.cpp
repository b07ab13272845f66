// A page handed to a browser: the policy in its head, its pictures embedded when they are
// regular files of its folders, nothing else changed.

#include "core/render/browser_copy.h"
#include "core/render/page_photo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// A policy given in a meta tag does not govern what stands before it in the page, so it has to
// come ahead of everything else in the head. The "<header>" row guards the tag match: its first
// letters are those of "<head", but the tag name must match as a whole.
TEST(BrowserCopy, ThePolicyComesFirstIntoTheHead) {
    const std::string meta = BrowserPolicyMeta();
    const struct {
        const char* behaviour;
        std::string page;
        std::string copy;
    } cases[] = {
        {"just inside the head", "<html><head><title>T</title></head></html>",
         "<html><head>" + meta + "<title>T</title></head></html>"},
        {"a head in capitals with attributes", "<HTML><HEAD lang=pl><TITLE>",
         "<HTML><HEAD lang=pl>" + meta + "<TITLE>"},
        {"no head: after the doctype", "<!DOCTYPE html>\r\n<p>x</p>",
         "<!DOCTYPE html>" + meta + "\r\n<p>x</p>"},
        {"no head, no doctype: first", "<p>x</p>", meta + "<p>x</p>"},
        {"a header tag is no head", "<header>x</header>", meta + "<header>x</header>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowserCopy(c.page, {}), c.copy) << c.behaviour;
    // Nothing but the page itself: no script, no frame, no picture or sheet from elsewhere.
    EXPECT_NE(meta.find("default-src 'none'"), std::string::npos);
    // With no script-src, a browser falls back to default-src 'none' for scripts, so adding a
    // script-src would loosen the policy.
    EXPECT_EQ(meta.find("script-src"), std::string::npos);
    // The semicolon right after data: is part of the check: it shows that no further picture
    // source follows.
    EXPECT_NE(meta.find("img-src data:;"), std::string::npos);
}

TEST(BrowserCopy, OnlyRegularPicturesOfItsFoldersAreEmbedded) {
    TempFolder dir;
    const std::filesystem::path notes = dir.root() / "notes";
    TempFolder::Write(notes / "ks.gif", "GIF89a");
    // The name says PNG but the bytes are plain text, so a picture has to be recognised by its
    // content and not by its extension.
    TempFolder::Write(notes / "tekst.png", "to nie obrazek");
    // This is a real picture one level above the given folder. The rows that point to it can be
    // refused only for where it lies, not because it is missing.
    TempFolder::Write(dir.root() / "poza.gif", "GIF89a");
    // Opening a FIFO for reading waits until someone writes to it, so a copy that opened this one
    // would hang the test. The assertion matters because without the FIFO its row would pass as
    // just another missing file.
    ASSERT_EQ(::mkfifo((notes / "kolejka.gif").c_str(), 0644), 0);
    // The six signature bytes "GIF89a" encode to eight base64 characters with no padding, and they
    // are enough for the file to count as a GIF.
    const std::string gif = "data:image/gif;base64,R0lGODlh";
    const struct {
        const char* behaviour;
        std::string img;
        std::string embedded;
    } cases[] = {
        {"a picture of the folder", "<img src=\"ks.gif\" width=\"32\">",
         "<img src=\"" + gif + "\" width=\"32\">"},
        {"unquoted, in capitals", "<IMG SRC=ks.gif>", "<IMG SRC=" + gif + ">"},
        {"single quotes", "<img alt='a' src='ks.gif'>", "<img alt='a' src='" + gif + "'>"},
        {"outside the folder by dot-dot", "<img src=\"../poza.gif\">", "<img src=\"../poza.gif\">"},
        {"outside by its path", "<img src=\"" + (dir.root() / "poza.gif").string() + "\">",
         "<img src=\"" + (dir.root() / "poza.gif").string() + "\">"},
        {"a file address", "<img src=\"file:///etc/hostname\">",
         "<img src=\"file:///etc/hostname\">"},
        {"a FIFO is never opened", "<img src=\"kolejka.gif\">", "<img src=\"kolejka.gif\">"},
        {"no picture inside", "<img src=\"tekst.png\">", "<img src=\"tekst.png\">"},
        {"a missing one", "<img src=\"brak.gif\">", "<img src=\"brak.gif\">"},
    };
    // The width, the quote style and the capitals of each tag must come through unchanged; only
    // the address is replaced, and a refused picture keeps its tag as it was.
    for (const auto& c : cases)
        EXPECT_EQ(BrowserCopy("<head></head>" + c.img, {notes}),
                  "<head>" + BrowserPolicyMeta() + "</head>" + c.embedded)
            << c.behaviour;
}

TEST(BrowserCopy, APhotoNamedByItsFileAddressIsEmbeddedFromThePhotoFolders) {
    TempFolder dir;
    const std::filesystem::path photos = dir.root() / "moje" / "zdjecia";
    // The spaces and the non-ASCII letter make FileUrl percent-encode the path, so the address has
    // to be decoded before the file can be found.
    const std::filesystem::path zupa = photos / "Zupa z dyni \xC5\x82";
    TempFolder::Write(dir.root() / "notes" / "ks.gif", "GIF89a");
    std::filesystem::create_directories(zupa);
    TempFolder::Write(zupa / "thumb.jpg", "\xFF\xD8\xFF");
    TempFolder::Write(dir.root() / "poza.jpg", "\xFF\xD8\xFF");
    const std::string jpeg = "data:image/jpeg;base64,/9j/";
    const std::string thumb = FileUrl(zupa / "thumb.jpg");
    const std::string root = FileUrl(dir.root());
    const struct {
        const char* behaviour;
        std::string img;
        std::string embedded;
    } cases[] = {
        {"the photo's percent-encoded address", "<img src=\"" + thumb + "\">",
         "<img src=\"" + jpeg + "\">"},
        {"the scheme in capitals", "<img src=\"FILE" + thumb.substr(4) + "\">",
         "<img src=\"" + jpeg + "\">"},
        {"a file address into a page's own folder", "<img src=\"" + root + "/notes/ks.gif\">",
         "<img src=\"data:image/gif;base64,R0lGODlh\">"},
        {"outside every folder", "<img src=\"" + root + "/poza.jpg\">",
         "<img src=\"" + root + "/poza.jpg\">"},
        {"out by dot-dot", "<img src=\"" + thumb + "/../../../../poza.jpg\">",
         "<img src=\"" + thumb + "/../../../../poza.jpg\">"},
        {"a file address with a host", "<img src=\"file://host" + thumb.substr(7) + "\">",
         "<img src=\"file://host" + thumb.substr(7) + "\">"},
        {"a broken escape", "<img src=\"" + thumb + "%G\">", "<img src=\"" + thumb + "%G\">"},
        {"an escaped NUL", "<img src=\"" + thumb + "%00\">", "<img src=\"" + thumb + "%00\">"},
        {"the photo folder itself", "<img src=\"" + FileUrl(zupa) + "\">",
         "<img src=\"" + FileUrl(zupa) + "\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowserCopy("<head></head>" + c.img, {dir.root() / "notes"}, {photos}),
                  "<head>" + BrowserPolicyMeta() + "</head>" + c.embedded)
            << c.behaviour;
    // Without the photo folders given, the photo stays an address the policy keeps shut.
    EXPECT_EQ(BrowserCopy("<img src=\"" + thumb + "\">", {dir.root() / "notes"}),
              BrowserPolicyMeta() + "<img src=\"" + thumb + "\">");
}

// A photo under OwnPhotoDir is embedded without its folder being passed in, while one from
// elsewhere needs its folder in the third argument. The second call leaves that argument out, and
// the book's photo keeps its address.
TEST(WriteBrowserCopy, TheOwnRecipesPhotosAndTheGivenFoldersLendThePhoto) {
    TempFolder dir;
    const ProgramFolder folder = dir.folder();
    const std::filesystem::path own = folder.OwnPhotoDir("Zupa");
    const std::filesystem::path book = dir.root() / "ksiazka" / "Bigos";
    std::filesystem::create_directories(own);
    std::filesystem::create_directories(book);
    TempFolder::Write(own / "thumb.jpg", "\xFF\xD8\xFF");
    // The file is named .jpg but starts with PNG bytes, and image/png is expected: the type in the
    // data address follows the content.
    TempFolder::Write(book / "thumb.jpg", "\x89PNG");
    const std::string page = "<img src=\"" + FileUrl(own / "thumb.jpg") + "\"><img src=\"" +
                             FileUrl(book / "thumb.jpg") + "\">";
    TempFolder::Write(folder.PageFile(), page);
    const std::string both = BrowserPolicyMeta() + "<img src=\"data:image/jpeg;base64,/9j/\">"
                                                   "<img src=\"data:image/png;base64,iVBORw==\">";
    EXPECT_EQ(
        TempFolder::Read(WriteBrowserCopy(folder, folder.PageFile(), {dir.root() / "ksiazka"})),
        both);
    EXPECT_EQ(TempFolder::Read(WriteBrowserCopy(folder, folder.PageFile())),
              BrowserPolicyMeta() + "<img src=\"data:image/jpeg;base64,/9j/\"><img src=\"" +
                  FileUrl(book / "thumb.jpg") + "\">");
}

// The page lies in the notes folder, with its picture beside it, while style.css is in the data
// folder, so the two are looked up in different places. The link tag is replaced by a style
// element holding the sheet's text.
TEST(WriteBrowserCopy, TheCopyIsWrittenBesideThePageFileAndThePageStays) {
    TempFolder dir;
    const ProgramFolder folder = dir.folder();
    const std::string page = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                             "<body><img src=\"ks.gif\"><script>alert(1)</script></body></html>";
    TempFolder::Write(folder.NotesDir() / "Wpis", page);
    TempFolder::Write(folder.NotesDir() / "ks.gif", "GIF89a");
    TempFolder::Write(folder.Data("style.css"), "h1 { color: red; }\r\n");
    const std::filesystem::path copy = WriteBrowserCopy(folder, folder.NotesDir() / "Wpis");
    EXPECT_EQ(copy, folder.BrowserCopyFile());
    // The script stays in the copy as written; it is the policy in the head that tells a browser
    // not to run it.
    EXPECT_EQ(TempFolder::Read(copy),
              "<html><head>" + BrowserPolicyMeta() +
                  "<style type=\"text/css\">\r\nh1 { color: red; }\r\n</style></head>"
                  "<body><img src=\"data:image/gif;base64,R0lGODlh\"><script>alert(1)</script>"
                  "</body></html>");
    // The stored page must remain byte for byte the same, since the embedding belongs to the copy
    // alone.
    EXPECT_EQ(TempFolder::Read(folder.NotesDir() / "Wpis"), page);
}

} // namespace
} // namespace solvarin
