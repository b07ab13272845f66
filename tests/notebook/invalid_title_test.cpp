// A title that is no file name never reaches the file system: every operation fails with
// InvalidTitleError and nothing inside or outside the program folder changes.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/model/collection.h"
#include "core/notebook/comments.h"
#include "core/notebook/notebook.h"
#include "core/render/shopping_list.h"
#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using namespace std::string_literals;
using test::TempFolder;

// Every file below the folder's parent, with its content, to see that nothing changed.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::filesystem::path& root) {
    // Folders are listed too, with "<dir>" for content, so a created or removed folder shows up as
    // well as a changed file.
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        files.emplace_back(e.path().string(),
                           e.is_regular_file() ? TempFolder::Read(e.path()) : "<dir>");
    // Directory iteration has no fixed order; without sorting, two equal trees could compare as
    // different.
    std::sort(files.begin(), files.end());
    return files;
}

class InvalidTitle : public ::testing::TestWithParam<std::string> {
protected:
    // The program folder is a sub-folder, so that "../x" would land in the outer one.
    InvalidTitle() : folder(outer.root() / "app") {
        // Parents come before their sub-folders because create_directory makes one level only. It
        // does not fail on a folder that already exists. The outer notes and komentarze give paths
        // that climb out a real place to land.
        for (const char* sub :
             {"app", "app/data", "app/notes", "app/komentarze", "notes", "komentarze"})
            std::filesystem::create_directory(outer.root() / sub);
        // The page and the template are present so that a refusal comes from the title and not
        // from a missing input file, which would be a FileError.
        TempFolder::Write(outer.root() / "app" / "data" / "temp.html", "[dodaj do notesu]\n");
        TempFolder::Write(outer.root() / "app" / "data" / "szablon_produkty.html", "{title}\n");
        // This is the file an empty title would lead to once ".txt" is added; saving an empty
        // comment under that title must not delete it.
        TempFolder::Write(outer.root() / "app" / "komentarze" / ".txt", "keep\r\n");
        TempFolder::Write(outer.root() / "victim", "keep\r\n");
        TempFolder::Write(outer.root() / "victim.txt", "keep\r\n");
    }
    // Must stay declared before folder, whose initializer calls outer.root(); members are built in
    // order of declaration.
    TempFolder outer;
    ProgramFolder folder;
};

TEST_P(InvalidTitle, EveryOperationRefusesAndChangesNothing) {
    const std::string& title = GetParam();
    const auto before = Snapshot(outer.root());
    TPrzepis recipe;
    recipe.tytul = title;

    EXPECT_THROW(SaveComment(folder, title, "x"), InvalidTitleError);
    // An empty text means delete, and deleting a missing comment is no error, so the title has to
    // be checked before that shortcut.
    EXPECT_THROW(SaveComment(folder, title, ""), InvalidTitleError);
    // Loading is the exception: an unusable title is answered like a missing comment, without a
    // throw.
    EXPECT_EQ(LoadComment(folder, title), std::nullopt);
    EXPECT_THROW(AddPageToNotebook(folder, title), InvalidTitleError);
    // The list's file name is the title with a suffix, so "." would give a usable name; the bare
    // title is what has to be refused.
    EXPECT_THROW(StoreShoppingList(folder, recipe, ParseIlosc("1"), TKolekcja{}),
                 InvalidTitleError);

    EXPECT_EQ(Snapshot(outer.root()), before);
}

INSTANTIATE_TEST_SUITE_P(Titles, InvalidTitle,
                         ::testing::Values(""s, "."s, ".."s, "../victim"s, "../notes/x"s,
                                           "..\\victim"s, "sub/x"s, "a\0b"s, "a\nb"s),
                         [](const auto& info) { return "title_" + std::to_string(info.index); });

TEST(InvalidNotebookName, DeleteAndOpenRefuseAPath) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "temp.html", "x");
    // Joined to the notes folder, "" and "." mean that folder itself and ".." its parent, hence
    // the check below that notes still exists.
    for (std::string name : {""s, "."s, ".."s, "../data/temp.html"s, "a\0b"s}) {
        EXPECT_THROW(DeleteNotebookEntry(dir.folder(), name), InvalidTitleError) << name;
        EXPECT_THROW(NotebookEntryPath(dir.folder(), name), InvalidTitleError) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.root() / "data" / "temp.html"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.root() / "notes"));
}

} // namespace
} // namespace solvarin
