/*
 * Covers saving the current page as a file of its own. SavePage takes temp.html from the data
 * folder, so a page has to be rendered there first, and writes a cleaned copy under the chosen
 * name. The cleaning, the style sheet and the file name have their own functions, tested here
 * first on plain strings and small folders. The last tests run the whole of SavePage.
 */
#include "core/render/saved_page.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/render/browser_copy.h"
#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// One file of its own: the notebook's pseudo-links, label and icon go; other links stay.
TEST(SavedPageText, DropsThePseudoLinksTheLabelAndTheIcon) {
    // A link goes with its text when its href contains one of the two $...$ names, whatever the
    // case of the tag; an unclosed one takes the rest of the text with it. Only a real link
    // counts, so <abbr> stays although it too begins with "<a". The icon goes in its full form
    // with width and height; the bare img stays. What stood between the removed pieces, here
    // &nbsp; and a space, is kept.
    const struct {
        const char* page;
        const char* saved;
    } cases[] = {
        {"<p><img src=\"ks.gif\" width=\"32\" height=\"32\">&nbsp;<a href=\"$dodaj_przepis$\">"
         "[dodaj do notesu]</a> <a href=\"$dodaj_skladniki$\">[lista zakup\xF3w]</a></p>",
         "<p>&nbsp; </p>"},
        {"<A HREF=\"x$dodaj_skladniki$\">lista</A>b", "b"},
        {"<a href=\"https://example.org\">strona</a>",
         "<a href=\"https://example.org\">strona</a>"},
        {"<abbr>$dodaj_przepis$</abbr>", "<abbr>$dodaj_przepis$</abbr>"}, // no link
        {"<img src=\"ks.gif\">[dodaj do notesu]", "<img src=\"ks.gif\">"},
        {"a<a href=\"$dodaj_przepis$\">unclosed", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SavedPageText(c.page), c.saved) << c.page;
}

TEST(InlineStyleSheets, TheLinkedSheetFromBesideThePageComesIn) {
    TempFolder dir;
    dir.WriteData("style.css", "h1 { color: red; }\r\n");
    // Searched in order; the first folder does not exist, which must not end the search.
    const std::vector<std::filesystem::path> folders = {dir.root() / "nowhere",
                                                        dir.root() / "data"};
    // The sheet replaces the link where it stood, with its own line end kept before the closing
    // tag.
    EXPECT_EQ(InlineStyleSheets("<head><link rel=\"stylesheet\" type=\"text/css\" "
                                "href=\"style.css\"></head>",
                                folders),
              "<head><style type=\"text/css\">\r\nh1 { color: red; }\r\n</style></head>");
    // Missing, not a plain name, or not a style sheet: the link stays.
    for (const char* page : {"<link rel=\"stylesheet\" href=\"other.css\">",
                             "<link rel=\"stylesheet\" href=\"../data/style.css\">",
                             "<link rel=\"icon\" href=\"style.css\">"})
        EXPECT_EQ(InlineStyleSheets(page, folders), page);
}

// A copy that cannot be read is passed over like a missing one.
TEST(InlineStyleSheets, AnUnreadableCopyGivesWayToTheNextFolder) {
    // The superuser can read a file whatever its permissions, so the locked copy would be used and
    // the test would fail for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    TempFolder dir;
    const std::filesystem::path locked = dir.root() / "notes" / "style.css";
    TempFolder::Write(locked, "h1 { color: blue; }\r\n");
    // The locked copy exists and comes first in the search, so an existence check alone would
    // choose it.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    dir.WriteData("style.css", "h1 { color: red; }\r\n");
    const std::string page = "<link rel=\"stylesheet\" href=\"style.css\">";
    EXPECT_EQ(InlineStyleSheets(page, {dir.root() / "notes", dir.root() / "data"}),
              "<style type=\"text/css\">\r\nh1 { color: red; }\r\n</style>");
    // With no further folder to try, the link stays and no exception is thrown.
    EXPECT_EQ(InlineStyleSheets(page, {dir.root() / "notes"}), page);
}

// Only the last part of the path counts, so a folder called x.html does not help, and neither does
// a name "html" without a dot. An accepted ending, .htm or .html in either case, is kept as typed;
// another one such as .txt is kept and gets .html added.
TEST(SavedPagePath, AppendsHtmlUnlessTheNameHasAnHtmlEnding) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/x/przepis", "/x/przepis.html"},
        {"/x/przepis.html", "/x/przepis.html"},
        {"/x/przepis.HTM", "/x/przepis.HTM"},
        {"/x/przepis.htm", "/x/przepis.htm"},
        {"/x/przepis.txt", "/x/przepis.txt.html"},
        {"/x.html/przepis", "/x.html/przepis.html"},
        {"/x/html", "/x/html.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SavedPagePath(c.chosen), c.written) << c.chosen;
}

TEST(SavePage, WritesTheStrippedPageFileReplacingAnOldOne) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "temp.html", "a[dodaj do notesu]b\n");
    TempFolder::Write(dir.root() / "out.html", "old");
    // The name is given without an ending, so the file replaced is out.html.
    SavePage(dir.folder(), dir.root() / "out");
    // The page had no head: the policy comes first.
    EXPECT_EQ(TempFolder::Read(dir.root() / "out.html"), BrowserPolicyMeta() + "ab\r\n");
}

TEST(SavePage, MissingPageFileIsAFileError) {
    TempFolder dir;
    EXPECT_THROW(SavePage(dir.folder(), dir.root() / "out"), FileError);
    // The page is read before the target is created, so a failed save leaves no empty file.
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "out.html"));
}

} // namespace
} // namespace solvarin
