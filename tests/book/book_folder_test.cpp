/*
 * Tests how a book folder names, lists and prepares its contents, and how a device gets its id.
 * The naming test is a table of titles and expected folder names; the others work on real files in
 * a TempFolder, calling PrepareBookFolder or LoadOrMakeDeviceId more than once where repetition
 * must change nothing.
 */
#include "core/book/book_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct NameCase {
    // Printed when the case fails, to tell which row it was.
    const char* behaviour;
    std::string title;
    std::string folder;
};

TEST(BookFolderName, FollowsTheOtherAppsRule) {
    const std::string a97(97, 'a');
    // In the last row the literal is split after \xFF because b is a hex digit and would be read
    // as part of the escape.
    const std::vector<NameCase> cases = {
        {"plain title kept", "Pierogi z jagodami", "Pierogi z jagodami"},
        {"Polish letters kept", "\xC5\xBBurek \xC5\x9Bl\xC4\x85ski",
         "\xC5\xBBurek \xC5\x9Bl\xC4\x85ski"},
        {"each forbidden character one underscore", "a/b:c?d!e\"f\\g'h|i&j^k#l",
         "a_b_c_d_e_f_g_h_i_j_k_l"},
        {"exactly 100 characters kept", std::string(100, 'x'), std::string(100, 'x')},
        {"101 characters cut to 97 and three underscores", a97 + "bcde", a97 + "___"},
        {"length counted in characters, not bytes",
         std::string(50, 'a') +
             [] {
                 std::string s;
                 // 50 + 51 makes 101 characters but 152 bytes, one character over the limit of
                 // 100.
                 for (int i = 0; i < 51; ++i)
                     s += "\xC4\x85"; // ą
                 return s;
             }(),
         std::string(50, 'a') +
             [] {
                 std::string s;
                 // 50 + 47 gives the 97 characters kept, and the three underscores bring the name
                 // to 100; a cut by bytes would keep fewer letters.
                 for (int i = 0; i < 47; ++i)
                     s += "\xC4\x85";
                 return s;
             }() +
             "___"},
        {"a byte that is no character does not stall",
         "a\xFF"
         "b",
         "a\xFF"
         "b"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(BookFolderName(c.title), c.folder) << c.behaviour;
}

TEST(BookFolder, ListsRecipeFoldersApartFromDeviceFilesAndEmptyFolders) {
    TempFolder t;
    const BookFolder book(t.root() / "ksiazka");
    PrepareBookFolder(book, "dev1");
    fs::create_directories(book.RecipeDir("Zupa"));
    // An empty object is no recipe, yet the folder is listed: the file's presence decides, not its
    // content.
    TempFolder::Write(BookFolder::RecipeFile(book.RecipeDir("Zupa")), "{}");
    fs::create_directories(book.RecipeDir("Pusty"));
    EXPECT_EQ(book.RecipeDirs(), std::vector<fs::path>{book.root() / "Zupa"});
    EXPECT_EQ(book.FoldersWithoutRecipe(), std::vector<fs::path>{book.root() / "Pusty"});
    EXPECT_EQ(book.Devices(), std::vector<std::string>{"dev1"});
}

TEST(BookFolder, IgnoreFileKeepsTheWritersTemporariesAndTheCooksOwnLines) {
    TempFolder t;
    const BookFolder book(t.root());
    PrepareBookFolder(book, "d");
    EXPECT_EQ(TempFolder::Read(book.IgnoreFile()), BookIgnoreText());
    EXPECT_NE(BookIgnoreText().find(".solvarin-*.tmp"), std::string::npos);

    // Written without a line break at the end, so the expected text also shows that one is put in
    // before our lines are added.
    TempFolder::Write(book.IgnoreFile(), "*.bak");
    PrepareBookFolder(book, "d");
    // The second call must find our lines already there and not append them again.
    PrepareBookFolder(book, "d");
    EXPECT_EQ(TempFolder::Read(book.IgnoreFile()), "*.bak\n" + BookIgnoreText());
}

TEST(DeviceId, IsMadeOnceAndReadBackEverAfter) {
    TempFolder t;
    // Nothing here makes the folder "moje", so the call has to create it.
    const fs::path file = t.root() / "moje" / "urzadzenie.txt";
    const std::string id = LoadOrMakeDeviceId(file);
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(LoadOrMakeDeviceId(file), id);

    TempFolder other;
    EXPECT_NE(LoadOrMakeDeviceId(other.root() / "u.txt"), id);
}

TEST(DeviceId, TwoStartsAtOnceAgree) {
    TempFolder t;
    const fs::path file = t.root() / "u.txt";
    // Sized before the threads start, so each one writes to its own element and no reference
    // moves.
    std::vector<std::string> ids(8);
    std::vector<std::thread> starts;
    for (std::string& id : ids)
        starts.emplace_back([&id, &file] { id = LoadOrMakeDeviceId(file); });
    // All threads are joined before the ids are read, so the comparison does not race with the
    // writes.
    for (std::thread& s : starts)
        s.join();
    for (const std::string& id : ids)
        EXPECT_EQ(id, ids.front());
}

} // namespace
} // namespace solvarin
