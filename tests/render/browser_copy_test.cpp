// A page handed to a browser: the policy in its head, its pictures embedded when they are
// regular files of its folders, nothing else changed.

#include "core/render/browser_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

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
    EXPECT_EQ(meta.find("script-src"), std::string::npos);
    EXPECT_NE(meta.find("img-src data:;"), std::string::npos);
}

TEST(BrowserCopy, OnlyRegularPicturesOfItsFoldersAreEmbedded) {
    TempFolder dir;
    const std::filesystem::path notes = dir.root() / "notes";
    TempFolder::Write(notes / "ks.gif", "GIF89a");
    TempFolder::Write(notes / "tekst.png", "to nie obrazek");
    TempFolder::Write(dir.root() / "poza.gif", "GIF89a");
    ASSERT_EQ(::mkfifo((notes / "kolejka.gif").c_str(), 0644), 0);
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
    for (const auto& c : cases)
        EXPECT_EQ(BrowserCopy("<head></head>" + c.img, {notes}),
                  "<head>" + BrowserPolicyMeta() + "</head>" + c.embedded)
            << c.behaviour;
}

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
    EXPECT_EQ(TempFolder::Read(copy),
              "<html><head>" + BrowserPolicyMeta() +
                  "<style type=\"text/css\">\r\nh1 { color: red; }\r\n</style></head>"
                  "<body><img src=\"data:image/gif;base64,R0lGODlh\"><script>alert(1)</script>"
                  "</body></html>");
    EXPECT_EQ(TempFolder::Read(folder.NotesDir() / "Wpis"), page);
}

} // namespace
} // namespace solvarin
