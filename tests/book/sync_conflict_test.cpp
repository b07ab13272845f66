/*
 * Checks how the copies that file synchronisers leave after a conflict are recognised, listed and
 * settled. ParseConflictName works on a bare name, FindRecipeConflicts gathers the copies per
 * recipe folder, and KeepCopyVersion or KeepCurrentVersion then ends one conflict by removing the
 * copy. SecondVersionTitle finds a free title for a recipe kept as a second one. The tests that
 * need files use a temporary book folder.
 */
#include "core/book/sync_conflict.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/book/book_folder.h"
#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct NameCase {
    const char* behaviour;
    const char* name;
    // Empty when the name must not be taken for a conflict copy.
    std::optional<ConflictName> parsed;
};

// The mark is cut out and the extension put back: recipe, the mark and .json give recipe.json. The
// last field is the device and stays empty for Nextcloud, even when the mark names a user. A mark
// with a short or malformed stamp makes the file an ordinary one.
TEST(ConflictName, RecognisesBothEnginesCopiesAndNothingElse) {
    const std::vector<NameCase> cases = {
        {"Syncthing copy", "recipe.sync-conflict-20270105-010203-ABCDEF7.json",
         ConflictName{"recipe.json", SyncEngine::Syncthing, "20270105-010203", "ABCDEF7"}},
        {"Syncthing copy of a name without extension", "plan.sync-conflict-20270105-010203-XYZ1234",
         ConflictName{"plan", SyncEngine::Syncthing, "20270105-010203", "XYZ1234"}},
        {"Syncthing copy of a name with two dots", "a.b.sync-conflict-20270105-010203-AAAAAAA.txt",
         ConflictName{"a.b.txt", SyncEngine::Syncthing, "20270105-010203", "AAAAAAA"}},
        {"Nextcloud copy", "recipe (conflicted copy 2027-01-05 010203).json",
         ConflictName{"recipe.json", SyncEngine::Nextcloud, "2027-01-05 010203", ""}},
        {"Nextcloud copy naming the user", "full (conflicted copy anna 2027-01-05 010203).jpg",
         ConflictName{"full.jpg", SyncEngine::Nextcloud, "2027-01-05 010203", ""}},
        {"plain file", "recipe.json", std::nullopt},
        {"Syncthing mark without a stamp", "recipe.sync-conflict-2027.json", std::nullopt},
        {"Syncthing stamp with a letter", "recipe.sync-conflict-2027010X-010203-AB.json",
         std::nullopt},
        {"Syncthing copy without device", "recipe.sync-conflict-20270105-010203-.json",
         std::nullopt},
        {"Nextcloud mark without a stamp", "recipe (conflicted copy).json", std::nullopt},
        {"Nextcloud stamp cut short", "recipe (conflicted copy 2027-01-05 0102).json",
         std::nullopt},
        {"text after the Nextcloud mark", "recipe (conflicted copy 2027-01-05 010203)x.json",
         std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ParseConflictName(c.name), c.parsed) << c.behaviour;
}

class BookConflicts : public ::testing::Test {
protected:
    // Makes a recipe folder in the book and returns it. The text need not be JSON, as these tests
    // only compare bytes.
    fs::path Recipe(const std::string& name, const std::string& json) {
        const fs::path dir = t.root() / name;
        fs::create_directories(dir);
        TempFolder::Write(BookFolder::RecipeFile(dir), json);
        return dir;
    }
    TempFolder t;
};

TEST_F(BookConflicts, ListsEachRecipesCopiesOfItsFileOnly) {
    const fs::path zupa = Recipe("Zupa", "A");
    const fs::path st = zupa / "recipe.sync-conflict-20270105-010203-ABCDEF7.json";
    const fs::path nc = zupa / "recipe (conflicted copy 2027-01-05 010203).json";
    TempFolder::Write(st, "B");
    TempFolder::Write(nc, "C");
    // A conflict copy too, but of the photo, so it must not appear among the recipe's versions.
    TempFolder::Write(zupa / "full.sync-conflict-20270105-010203-ABCDEF7.jpg", "photo");
    Recipe("Bez konfliktu", "A");
    // The name below would match, but this folder holds the book's device data and is not a
    // recipe.
    const fs::path devices = t.root() / ".solvarin" / "d";
    fs::create_directories(devices);
    TempFolder::Write(devices / "recipe.sync-conflict-20270105-010203-ABCDEF7.json", "x");

    const std::vector<RecipeVersions> found = FindRecipeConflicts(t.root());
    // Bez konfliktu has a recipe file without copies and is therefore not listed.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dir, zupa);
    // The copies come sorted by path, not by time of writing: after "recipe" a space sorts before
    // a dot, so the Nextcloud copy is first.
    EXPECT_EQ(found[0].copies, (std::vector<fs::path>{nc, st}));
}

TEST_F(BookConflicts, KeepingOneVersionLeavesTheOtherUntilChosen) {
    const fs::path dir = Recipe("Zupa", "mine");
    const fs::path copy = dir / "recipe.sync-conflict-20270105-010203-ABCDEF7.json";
    TempFolder::Write(copy, "theirs");

    // The copy's content replaces the recipe file and the copy disappears, which ends the
    // conflict.
    KeepCopyVersion(copy);
    EXPECT_EQ(TempFolder::Read(BookFolder::RecipeFile(dir)), "theirs");
    EXPECT_FALSE(fs::exists(copy));

    TempFolder::Write(copy, "third");
    KeepCurrentVersion(copy);
    EXPECT_EQ(TempFolder::Read(BookFolder::RecipeFile(dir)), "theirs");
    EXPECT_FALSE(fs::exists(copy));
    // The copy is already gone, so a second choice is reported as an error and not passed over.
    EXPECT_THROW(KeepCurrentVersion(copy), FileError);
}

// Numbers 2 and 3 are taken, so Zupa gets 4. Barszcz gets 2 although the bare title is not in the
// list: the result carries a number in either case.
TEST(SecondVersionTitle, TakesTheFirstFreeNumberFromTwo) {
    const std::vector<std::string> taken = {"Zupa (2)", "Zupa (3)"};
    const auto in = [&taken](const std::string& t) {
        return std::find(taken.begin(), taken.end(), t) != taken.end();
    };
    EXPECT_EQ(SecondVersionTitle("Zupa", in), "Zupa (4)");
    EXPECT_EQ(SecondVersionTitle("Barszcz", in), "Barszcz (2)");
}

} // namespace
} // namespace solvarin
