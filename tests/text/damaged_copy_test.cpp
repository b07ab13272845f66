#include "core/text/damaged_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/program_folder.h"
#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// Every kind of cook's file a damaged copy may be made of, where the program keeps it.
struct Kind {
    const char* name;
    std::filesystem::path (*where)(const ProgramFolder&);
};
const Kind kKinds[] = {
    {"plan", [](const ProgramFolder& f) { return f.PlanFile(); }},
    {"favourites", [](const ProgramFolder& f) { return f.FavouritesFile(); }},
    {"pantry", [](const ProgramFolder& f) { return f.PantryFile(); }},
    {"staples", [](const ProgramFolder& f) { return f.StaplesFile(); }},
    {"own recipes", [](const ProgramFolder& f) { return f.OwnRecipesFile(); }},
};

void Make(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    TempFolder::Write(file, bytes);
}

TEST(DamagedCopy, NamesAreNumberedFromTheSecondOn) {
    EXPECT_EQ(DamagedCopyName("/x/plan.txt"), "/x/plan.txt.uszkodzony");
    EXPECT_EQ(DamagedCopyName("/x/plan.txt", 2), "/x/plan.txt.uszkodzony.2");
    EXPECT_EQ(DamagedCopyName("/x/plan.txt", 13), "/x/plan.txt.uszkodzony.13");
    EXPECT_EQ(ProgramFolder("/k").OwnRecipesDamaged(3),
              DamagedCopyName(ProgramFolder("/k").OwnRecipesFile(), 3));
}

// A file damaged again after its first copy was set aside never replaces that copy.
TEST(DamagedCopy, ASecondDamagedFileOfEveryKindGoesBesideTheFirst) {
    for (const Kind& kind : kKinds) {
        TempFolder t;
        const std::filesystem::path file = kind.where(t.folder());
        for (const std::string bytes : {"pierwszy", "drugi", "trzeci"}) {
            Make(file, bytes);
            SetAsideDamaged(file);
            EXPECT_FALSE(std::filesystem::exists(file)) << kind.name;
        }
        EXPECT_EQ(TempFolder::Read(DamagedCopyName(file)), "pierwszy") << kind.name;
        EXPECT_EQ(TempFolder::Read(DamagedCopyName(file, 2)), "drugi") << kind.name;
        EXPECT_EQ(TempFolder::Read(DamagedCopyName(file, 3)), "trzeci") << kind.name;
    }
}

// Kept while the file stays (before a save over it): the same bytes make no second copy,
// other bytes go beside, and a name taken by anything (even a dangling link) is skipped.
TEST(DamagedCopy, KeptCopiesOfEveryKindAreNumberedAndNeverReplaced) {
    for (const Kind& kind : kKinds) {
        TempFolder t;
        const std::filesystem::path file = kind.where(t.folder());
        Make(file, "stary");
        EXPECT_EQ(KeepDamagedCopy(file), DamagedCopyName(file)) << kind.name;
        EXPECT_EQ(KeepDamagedCopy(file), DamagedCopyName(file)) << kind.name;
        EXPECT_EQ(TempFolder::Read(file), "stary");
        // The program replaces the file by a new one (as every save does), damaged again.
        std::filesystem::remove(file);
        Make(file, "nowy");
        std::filesystem::create_symlink(t.root() / "nic", DamagedCopyName(file, 2));
        EXPECT_EQ(KeepDamagedCopy(file), DamagedCopyName(file, 3)) << kind.name;
        EXPECT_EQ(TempFolder::Read(DamagedCopyName(file)), "stary") << kind.name;
        EXPECT_EQ(TempFolder::Read(DamagedCopyName(file, 3)), "nowy") << kind.name;
        EXPECT_TRUE(std::filesystem::is_symlink(DamagedCopyName(file, 2)));
    }
    TempFolder t;
    EXPECT_TRUE(KeepDamagedCopy(t.root() / "brak.txt").empty());
}

// A copy already holding the bytes (made by another run) counts as kept.
TEST(DamagedCopy, ACopyWithTheSameBytesCounts) {
    TempFolder t;
    const std::filesystem::path file = t.folder().PlanFile();
    Make(file, "zepsuty");
    Make(DamagedCopyName(file), "inny");
    Make(DamagedCopyName(file, 2), "zepsuty");
    EXPECT_EQ(KeepDamagedCopy(file), DamagedCopyName(file, 2));
    EXPECT_FALSE(std::filesystem::exists(DamagedCopyName(file, 3)));
}

// A damaged file of any size is kept without its bytes being read or written again: a sparse
// file of 100 GiB is kept at once and takes no room of its own.
TEST(DamagedCopy, AHugeSparseFileIsKeptWithoutCopyingItsBytes) {
    TempFolder t;
    const std::filesystem::path file = t.folder().OwnRecipesFile();
    Make(file, "<MelvaroExpress><przepisy>");
    std::filesystem::resize_file(file, std::uintmax_t{100} << 30);
    const std::filesystem::path copy = KeepDamagedCopy(file);
    ASSERT_EQ(copy, DamagedCopyName(file));
    EXPECT_EQ(std::filesystem::file_size(copy), std::uintmax_t{100} << 30);
    struct stat st {};
    ASSERT_EQ(::stat(copy.c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 1 << 20);
}

TEST(DamagedCopy, AFailureSaysWhyInPolishAndLeavesTheFile) {
    TempFolder t;
    const std::filesystem::path file = t.root() / "nie-ma" / "plan.txt";
    try {
        SetAsideDamaged(file);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Nie mo\u017Cna zachowa\u0107 uszkodzonego pliku " +
                                             file.string() + ". Nie ma takiego pliku ani folderu");
    }
}

} // namespace
} // namespace solvarin
