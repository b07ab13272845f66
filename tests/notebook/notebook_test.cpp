/*
 * Exercises the notebook, a folder of saved recipe pages. Rendering leaves a page in
 * data/temp.html, and adding copies it into notes under the UTF-8 title, without the add label and
 * with CRLF line ends. The first copy stays: a later add under the same title changes nothing.
 * Listing, deleting and path lookup then work on the names found on disk, not on recipe titles.
 */
#include "core/notebook/notebook.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

class Notebook : public ::testing::Test {
protected:
    std::filesystem::path Notes() const { return dir.root() / "notes"; }
    // Stands in for the real renderer by writing the page file that AddPageToNotebook reads; call
    // it before an add that should succeed in making an entry.
    void Render(std::string_view page) {
        TempFolder::Write(dir.root() / "data" / "temp.html", page);
    }
    // ListNotebook's order is not relied on, so tests with several entries compare sorted names.
    std::vector<std::string> Sorted() const {
        std::vector<std::string> names = ListNotebook(dir.folder());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder dir;
};

TEST_F(Notebook, AddCopiesOnceAndRemovesTheLabel) {
    Render("<a>[dodaj do notesu]</a>\n2 porcje[dodaj do notesu]\n");
    AddPageToNotebook(dir.folder(), "Bigos");
    EXPECT_EQ(TempFolder::Read(Notes() / "Bigos"), "<a></a>\r\n2 porcje\r\n");

    // The second page differs in its portions, so the unchanged "2 porcje" shows that the existing
    // entry was kept and not rewritten.
    Render("<a>[dodaj do notesu]</a>\n8 porcji\n");
    AddPageToNotebook(dir.folder(), "Bigos");
    EXPECT_EQ(TempFolder::Read(Notes() / "Bigos"), "<a></a>\r\n2 porcje\r\n");
}

TEST_F(Notebook, AddNeverWritesThroughALinkOfTheEntrysName) {
    // The cook's link keeps what it points at, and a dangling one makes no file appear there.
    Render("<a>[dodaj do notesu]</a>\n");
    TempFolder::Write(dir.root() / "poza.html", "moje\r\n");
    std::filesystem::create_symlink(dir.root() / "poza.html", Notes() / "Bigos");
    // Opening a dangling link for writing would normally create its target, so a plain existence
    // check, which follows links, is not enough to protect it.
    std::filesystem::create_symlink(dir.root() / "brak.html", Notes() / "Zupa");
    AddPageToNotebook(dir.folder(), "Bigos");
    AddPageToNotebook(dir.folder(), "Zupa");
    EXPECT_EQ(TempFolder::Read(dir.root() / "poza.html"), "moje\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(Notes() / "Bigos"));
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "brak.html"));
    EXPECT_TRUE(std::filesystem::is_symlink(Notes() / "Zupa"));
}

TEST_F(Notebook, AddNamesTheEntryByTheUtf8Title) {
    Render("x");
    AddPageToNotebook(dir.folder(), "\xA3"
                                    "adne"); // "Ładne"
    EXPECT_EQ(ListNotebook(dir.folder()), std::vector<std::string>{"\xC5\x81"
                                                                   "adne"});
}

TEST_F(Notebook, AddWithoutPageFileFailsOnTheReadBack) {
    EXPECT_THROW(AddPageToNotebook(dir.folder(), "Bigos"), FileError);
    // The failed add must not leave an empty entry behind, since a later add would take it for an
    // existing one and keep it.
    EXPECT_FALSE(std::filesystem::exists(Notes() / "Bigos"));
}

TEST_F(Notebook, AddWithoutPageFileKeepsAnExistingEntry) {
    TempFolder::Write(Notes() / "Bigos", "stary\r\n");
    // An entry of that name settles the call, so the missing page file does not matter here.
    EXPECT_NO_THROW(AddPageToNotebook(dir.folder(), "Bigos"));
    EXPECT_EQ(TempFolder::Read(Notes() / "Bigos"), "stary\r\n");
}

TEST_F(Notebook, AddWithoutNotebookFolderIsAFileError) {
    Render("x");
    // Works because notes is still empty. The add reports the missing folder and does not create
    // it.
    std::filesystem::remove(Notes());
    EXPECT_THROW(AddPageToNotebook(dir.folder(), "Bigos"), FileError);
}

TEST_F(Notebook, ListingHidesExactlyTheSupportFiles) {
    // Only the exact lower-case names style.css and ks.gif are hidden; other letter cases, dot
    // files and sub-folders are listed.
    for (const char* f : {"style.css", "ks.gif", "Style.css", "KS.GIF", ".ukryty", "Bigos",
                          "Bigos sk\xC5\x82"
                          "adniki"})
        TempFolder::Write(Notes() / f, "x");
    std::filesystem::create_directory(Notes() / "folder");
    // The sort is by bytes: "." comes before capitals, and capitals before the lower-case
    // "folder".
    EXPECT_EQ(Sorted(), (std::vector<std::string>{".ukryty", "Bigos",
                                                  "Bigos sk\xC5\x82"
                                                  "adniki",
                                                  "KS.GIF", "Style.css", "folder"}));
}

TEST_F(Notebook, OnlySupportFilesGiveAnEmptyList) {
    TempFolder::Write(Notes() / "style.css", "x");
    TempFolder::Write(Notes() / "ks.gif", "x");
    EXPECT_TRUE(ListNotebook(dir.folder()).empty());
}

TEST_F(Notebook, MissingFolderGivesAnEmptyList) {
    std::filesystem::remove(Notes());
    EXPECT_TRUE(ListNotebook(dir.folder()).empty());
}

TEST_F(Notebook, DeleteRemovesTheListedFile) {
    TempFolder::Write(Notes() / "Bigos", "x");
    TempFolder::Write(Notes() / "a\\b", "x");
    DeleteNotebookEntry(dir.folder(), "Bigos");
    DeleteNotebookEntry(dir.folder(), "a\\b");
    EXPECT_TRUE(ListNotebook(dir.folder()).empty());
}

TEST_F(Notebook, DeleteOfASubFolderFailsAndKeepsIt) {
    // The folder is empty, so std::filesystem::remove alone would delete it; the refusal has to
    // come from a check that the entry is no folder.
    std::filesystem::create_directory(Notes() / "folder");
    EXPECT_THROW(DeleteNotebookEntry(dir.folder(), "folder"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(Notes() / "folder"));
}

TEST_F(Notebook, DeleteOfAMissingEntryFails) {
    EXPECT_THROW(DeleteNotebookEntry(dir.folder(), "Bigos"), FileError);
}

TEST_F(Notebook, EntryPathIsInsideTheFolder) {
    // The result keeps the folder as its parent, while a name with a slash throws before any path
    // is returned.
    EXPECT_EQ(NotebookEntryPath(dir.folder(), "Bigos"), Notes() / "Bigos");
    EXPECT_THROW(NotebookEntryPath(dir.folder(), "../data/temp.html"), InvalidTitleError);
}

} // namespace
} // namespace solvarin
