#include "render/saved_page.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "text/errors.h"

namespace solvarin {
namespace {

using test::TempFolder;

TEST(SavedPageText, DropsLabelAndIconKeepsLinks) {
    EXPECT_EQ(SavedPageText("<a href=\"$dodaj_przepis$\">[dodaj do notesu]</a>"
                            "<img src=\"ks.gif\" width=\"32\" height=\"32\">"
                            "<img src=\"ks.gif\"><a href=\"$dodaj_skladniki$\">x</a>"
                            "[dodaj do notesu]"),
              "<a href=\"$dodaj_przepis$\"></a><img src=\"ks.gif\">"
              "<a href=\"$dodaj_skladniki$\">x</a>");
}

TEST(SavedPagePath, AlwaysAppendsHtml) {
    EXPECT_EQ(SavedPagePath("/x/przepis"), "/x/przepis.html");
    EXPECT_EQ(SavedPagePath("/x/przepis.html"), "/x/przepis.html.html");
}

TEST(SavePage, WritesTheStrippedPageFileReplacingAnOldOne) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "temp.html", "a[dodaj do notesu]b\n");
    TempFolder::Write(dir.root() / "out.html", "old");
    SavePage(dir.folder(), dir.root() / "out");
    EXPECT_EQ(TempFolder::Read(dir.root() / "out.html"), "ab\r\n");
}

TEST(SavePage, MissingPageFileIsAFileError) {
    TempFolder dir;
    EXPECT_THROW(SavePage(dir.folder(), dir.root() / "out"), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "out.html"));
}

} // namespace
} // namespace solvarin
