/*
 * Checks how a plan and a list of names are written to disk and read back, and which error each
 * kind of bad input gives. A plan line has either the list form, portions and title, or the day
 * form, which starts with @ and an id. Damaged text raises PlanFileError with the line number,
 * while a folder or file that cannot be used raises FileError. A missing file is neither: it reads
 * as empty. Files hold Windows-1250 text with CR LF, so expected bytes go through W.
 */
#include "core/plan/plan_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/model/date_time.h"
#include "core/text/damaged_copy.h"
#include "plan_fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;
using test::W;

TEST(PlanFile, RoundTripKeepsOrderPortionsAndPolishTitles) {
    TempFolder dir;
    // A title may repeat, and both entries stay. Only the first tab separates, so the tab in
    // "A=B\tC" belongs to the title; 1000 is the highest number of portions that reads.
    const std::vector<PlanEntry> plan = {
        {W("Naleśniki"), 2}, {W("Żurek"), 1000}, {W("Naleśniki"), 6}, {"A=B\tC", 1}};
    SavePlan(dir.folder().PlanFile(), plan);
    EXPECT_EQ(LoadPlan(dir.folder().PlanFile()), plan);
    EXPECT_EQ(TempFolder::Read(dir.folder().PlanFile()),
              W("2\tNaleśniki\r\n1000\tŻurek\r\n6\tNaleśniki\r\n1\tA=B\tC\r\n"));
}

TEST(PlanFile, MissingFileIsAnEmptyPlanAndAnEmptyPlanIsAnEmptyFile) {
    TempFolder dir;
    EXPECT_TRUE(LoadPlan(dir.folder().PlanFile()).empty());
    SavePlan(dir.folder().PlanFile(), {});
    EXPECT_EQ(TempFolder::Read(dir.folder().PlanFile()), "");
    EXPECT_TRUE(LoadPlan(dir.folder().PlanFile()).empty());
}

TEST(PlanFile, AnyLineBreakAndEmptyLinesRead) {
    // Covers LF, a lone CR, an empty line between entries and a last line with no break.
    EXPECT_EQ(ParsePlan("2\tA\n\n3\tB\r4\tC", "p"),
              (std::vector<PlanEntry>{{"A", 2}, {"B", 3}, {"C", 4}}));
}

// Entries placed on a day, at a meal or given an id are written in the day form; the others
// keep the list form, so a plan that never had days is written as before.
TEST(PlanFile, DaysMealsAndIdsRoundTripBesideTheListForm) {
    TempFolder dir;
    TDateTime d = 0;
    ASSERT_TRUE(TryParseDate("05-01-2027", d));
    const int day = static_cast<int>(d);
    const std::vector<PlanEntry> plan = {{W("Żurek"), 4, day, Meal::Sniadanie, "a1"},
                                         {"A\tB", 2, day, Meal::None, "b2"},
                                         {"Bigos", 6},
                                         {"Pierogi", 3, 0, Meal::None, "c3"},
                                         {"Kasza", 1, day + 1, Meal::Kolacja},
                                         {"Zupa", 2, day, Meal::Obiad, "d4"}};
    SavePlan(dir.folder().PlanFile(), plan);
    // The fields are @id, date, meal, portions, title, and an empty field keeps its tab so that
    // the later ones stay in place. Pierogi has only an id, so two fields are empty; Kasza has no
    // id, so its line starts with a bare @. The title is whatever follows the fourth tab, tabs
    // included.
    EXPECT_EQ(TempFolder::Read(dir.folder().PlanFile()),
              W("@a1\t05-01-2027\tśniadanie\t4\tŻurek\r\n@b2\t05-01-2027\t\t2\tA\tB\r\n"
                "6\tBigos\r\n@c3\t\t\t3\tPierogi\r\n@\t06-01-2027\tkolacja\t1\tKasza\r\n"
                "@d4\t05-01-2027\tobiad\t2\tZupa\r\n"));
    EXPECT_EQ(LoadPlan(dir.folder().PlanFile()), plan);
}

TEST(PlanFile, ARepeatedIdIsDroppedFromTheLaterEntry) {
    // A repeated id is not damage: the later entry is kept and only loses its id, so ids stay
    // unique within the plan.
    const std::vector<PlanEntry> plan = ParsePlan("@x\t\t\t2\tA\n@x\t\t\t3\tB\n@y\t\t\t4\tC", "p");
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].id, "x");
    EXPECT_EQ(plan[1].id, "");
    EXPECT_EQ(plan[2].id, "y");
}

TEST(PlanFile, DamagedDayLinesNameTheirLine) {
    const char* const cases[] = {
        "@x\t05-01-2027\tobiad\t2",
        "@x\t05-01-2027\tobiad\t2\t",
        "@x\t31-02-2027\t\t2\tA",
        "@x\tjutro\t\t2\tA",
        "@x\t05-01-2027\tpodwieczorek\t2\tA",
        "@x\t05-01-2027\tObiad\t2\tA",
        "@x\t\t\t0\tA",
        "@x\t\t\t1001\tA",
        "@x\t\t\tdwa\tA",
        "@x\t\t2\tA",
        "@",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            ParsePlan(std::string("1\tA\r\n") + text, "/x/plan.txt");
            ADD_FAILURE() << "no error";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), 2);
        }
    }
}

TEST(PlanFile, DamagedTextNamesItsLine) {
    struct Case {
        const char* text;
        int line;
    };
    // Portions must be plain digits from 1 to 1000 with no spaces around them. The last case
    // counts the empty line, giving 3, and its number does not fit a 32-bit int.
    const Case cases[] = {
        {"2\tA\r\nB\r\n", 2}, {"x\tA", 1},
        {"0\tA", 1},          {"1001\tA", 1},
        {"-1\tA", 1},         {"2\t", 1},
        {"\tA", 1},           {" 2\tA", 1},
        {"2 \tA", 1},         {"1\tA\n\n99999999999\tB", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParsePlan(c.text, "/x/plan.txt");
            ADD_FAILURE() << "no error";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(std::string(e.what()), "Plik planu /x/plan.txt jest uszkodzony (wiersz " +
                                                 std::to_string(c.line) + ").");
        }
    }
}

TEST(PlanFile, DamagedFileSetAsideSoNothingIsLost) {
    TempFolder dir;
    const auto path = dir.folder().PlanFile();
    TempFolder::Write(path, "zepsute");
    EXPECT_THROW(LoadPlan(path), PlanFileError);
    // Setting aside moves the file and returns its new path, so the plan path is free again and
    // loads as an empty plan.
    const auto aside = SetAsideDamaged(path);
    EXPECT_EQ(aside.filename(), "plan.txt.uszkodzony");
    EXPECT_EQ(TempFolder::Read(aside), "zepsute");
    EXPECT_TRUE(LoadPlan(path).empty());
}

TEST(PlanFile, UnwritableFolderThrowsAndKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder dir;
    const auto path = dir.folder().PlanFile();
    SavePlan(path, {{"A", 2}});
    // Files in the folder can still be read, but none can be created there. The old plan.txt
    // itself stays writable, so a save that overwrote it in place would not be stopped; the
    // expected error holds SavePlan to working through a new file.
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    EXPECT_THROW(SavePlan(path, {{"B", 3}}), FileError);
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(LoadPlan(path), (std::vector<PlanEntry>{{"A", 2}}));
}

TEST(PlanFile, WriteThatFailsEvenForRootIsAFileError) {
    TempFolder dir;
    const auto path = dir.folder().PlanFile();
    // A file cannot replace a folder, whoever runs the test, so this failure also happens for
    // root, for whom the permission test is skipped.
    std::filesystem::create_directory(path); // a folder where the file should be
    EXPECT_THROW(SavePlan(path, {{"B", 3}}), FileError);
    EXPECT_TRUE(std::filesystem::is_empty(path));
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_NE(entry.path().extension(), ".tmp"); // no temporary file left behind
}

TEST(PlanFile, FolderMissingThrowsFileError) {
    TempFolder dir;
    // Saving does not create the missing program folder, for the plan or for the name list.
    const ProgramFolder gone(dir.root() / "brak");
    EXPECT_THROW(SavePlan(gone.PlanFile(), {{"A", 2}}), FileError);
    EXPECT_THROW(SaveNameList(gone.FavouritesFile(), {"A"}), FileError);
    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(dir.folder().PlanFile());
    EXPECT_THROW(LoadPlan(dir.folder().PlanFile()), FileError);
}

TEST(NameList, RoundTripSkipsWhatALineCannotHold) {
    TempFolder dir;
    const auto path = dir.folder().FavouritesFile();
    // The name with a line break is dropped whole, not split into A and B, and the save reports no
    // error.
    SaveNameList(path, {W("Bigos"), "", "A\r\nB", W("Żurek")});
    EXPECT_EQ(LoadNameList(path), (std::vector<std::string>{W("Bigos"), W("Żurek")}));
    EXPECT_TRUE(LoadNameList(dir.root() / "brak.txt").empty());
    EXPECT_FALSE(IsStorableTitle("A\nB"));
    EXPECT_FALSE(IsStorableTitle(""));
    EXPECT_TRUE(IsStorableTitle("A\tB"));
}

} // namespace
} // namespace solvarin
