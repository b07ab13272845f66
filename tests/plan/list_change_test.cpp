// The cook's list files with two writers: each save applies its one change to what the other
// saved since, so a plan entry or a favourite added by one is not dropped by the other's save.

#include "core/plan/list_change.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using Plan = std::vector<PlanEntry>;
using Names = std::vector<std::string>;

struct PlanMergeCase {
    const char* name;
    // base is the list as this writer last saw it, mine is what it wants to save, and theirs is
    // what the file holds by now. The difference between base and mine is the change to carry over
    // to theirs.
    Plan base, mine, theirs, expected;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const PlanMergeCase& c, std::ostream* os) { *os << c.name; }
};

class PlanMergeTest : public ::testing::TestWithParam<PlanMergeCase> {};

TEST_P(PlanMergeTest, OnlyThisWritersChangeIsApplied) {
    const PlanMergeCase& c = GetParam();
    EXPECT_EQ(MergePlanChange(c.base, c.mine, c.theirs), c.expected);
}

// The result keeps the order of theirs and appends what was added here: A and C there and A and B
// here give A, C, B. A mere reordering here is therefore not carried over, as the first case
// shows. Entries of one title are paired by occurrence, so a second A added on both sides is one
// entry and keeps the 7 portions already in the file. An entry left untouched here but gone from
// theirs does not come back.
INSTANTIATE_TEST_SUITE_P(Plans, PlanMergeTest,
                         ::testing::Values(PlanMergeCase{"NothingElseChangedGivesMine",
                                                         {{"A", 2}, {"B", 4}},
                                                         {{"B", 4}, {"A", 3}, {"C", 1}},
                                                         {{"A", 2}, {"B", 4}},
                                                         {{"A", 3}, {"B", 4}, {"C", 1}}},
                                           PlanMergeCase{"BothAddedKeepsBoth",
                                                         {{"A", 2}},
                                                         {{"A", 2}, {"B", 1}},
                                                         {{"A", 2}, {"C", 5}},
                                                         {{"A", 2}, {"C", 5}, {"B", 1}}},
                                           PlanMergeCase{"RemovedHereAddedThere",
                                                         {{"A", 2}, {"B", 1}},
                                                         {{"B", 1}},
                                                         {{"A", 2}, {"B", 1}, {"C", 5}},
                                                         {{"B", 1}, {"C", 5}}},
                                           PlanMergeCase{"PortionsChangedHereKeepTheirRemoval",
                                                         {{"A", 2}, {"B", 1}},
                                                         {{"A", 6}, {"B", 1}},
                                                         {{"A", 2}},
                                                         {{"A", 6}}},
                                           PlanMergeCase{"ClearingRemovesOnlyWhatWasSeen",
                                                         {{"A", 2}, {"B", 1}},
                                                         {},
                                                         {{"A", 2}, {"B", 1}, {"C", 5}},
                                                         {{"C", 5}}},
                                           PlanMergeCase{"TheSecondOfATitleIsItsOwnEntry",
                                                         {{"A", 2}},
                                                         {{"A", 2}, {"A", 4}},
                                                         {{"A", 2}, {"A", 7}},
                                                         {{"A", 2}, {"A", 7}}},
                                           PlanMergeCase{"RemovedThereStaysRemoved",
                                                         {{"A", 2}, {"B", 1}},
                                                         {{"A", 2}, {"B", 1}, {"C", 3}},
                                                         {{"B", 1}},
                                                         {{"B", 1}, {"C", 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamesMergeCase {
    const char* name;
    Names base, mine, theirs, expected;
    friend void PrintTo(const NamesMergeCase& c, std::ostream* os) { *os << c.name; }
};

class NamesMergeTest : public ::testing::TestWithParam<NamesMergeCase> {};

TEST_P(NamesMergeTest, OnlyThisWritersChangeIsApplied) {
    const NamesMergeCase& c = GetParam();
    EXPECT_EQ(MergeNamesChange(c.base, c.mine, c.theirs), c.expected);
}

// Names carry no portions, so only additions and removals count. A name added or removed on both
// sides needs nothing more, and in the third case A goes because it was in base and is missing
// from mine, while C was never seen here and stays.
INSTANTIATE_TEST_SUITE_P(
    Names, NamesMergeTest,
    ::testing::Values(
        NamesMergeCase{"BothAdded", {"A"}, {"A", "B"}, {"A", "C"}, {"A", "C", "B"}},
        NamesMergeCase{"AddedByBothIsOnce", {"A"}, {"A", "B"}, {"A", "B"}, {"A", "B"}},
        NamesMergeCase{"UntickedHereTickedThere", {"A", "B"}, {"B"}, {"A", "B", "C"}, {"B", "C"}},
        NamesMergeCase{"RemovedByBoth", {"A", "B"}, {"B"}, {"B"}, {"B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two windows (or a window and a tool) holding the same plan file: the second save keeps the
// entry the first one added, and each writer ends with what the file holds.
TEST(ListFiles, TwoWritersOfThePlanAndTheFavouritesKeepEachOthersChange) {
    test::TempFolder dir;
    const std::filesystem::path planFile = dir.root() / "plan.txt";
    SavePlan(planFile, {{"A", 2}});
    // Each writer needs a version of its own: it remembers the content that writer last saw, and
    // that is the base of its next merge.
    PlanVersion firstSeen, secondSeen;
    Plan first = LoadPlan(planFile, firstSeen);
    Plan second = LoadPlan(planFile, secondSeen);
    first.push_back({"B", 1});
    SavePlanChange(planFile, firstSeen, first);
    second.push_back({"C", 3});
    // At this point the file holds A and B, but this writer's version knows only A. B is thus
    // recognised as the other's addition and not as something removed here.
    SavePlanChange(planFile, secondSeen, second);
    const Plan both{{"A", 2}, {"B", 1}, {"C", 3}};
    EXPECT_EQ(LoadPlan(planFile), both);
    // The save also updates the caller's list in place, so B shows up in the second writer's plan
    // without another load.
    EXPECT_EQ(second, both);
    // The first now removes A: the second's C stays.
    first.erase(first.begin());
    // C is in the file but in neither the first writer's list nor the version it saw, so its
    // absence from the list does not count as a removal.
    SavePlanChange(planFile, firstSeen, first);
    EXPECT_EQ(LoadPlan(planFile), (Plan{{"B", 1}, {"C", 3}}));

    const std::filesystem::path favourites = dir.root() / "ulubione.txt";
    NamesVersion oneSeen, otherSeen;
    // The file does not exist yet, which loads as an empty list; the two names added below are its
    // whole content in the end.
    Names one = LoadNameList(favourites, oneSeen);
    Names other = LoadNameList(favourites, otherSeen);
    one.push_back("Zupa");
    SaveNamesChange(favourites, oneSeen, one);
    other.push_back("Placki");
    SaveNamesChange(favourites, otherSeen, other);
    EXPECT_EQ(LoadNameList(favourites), (Names{"Zupa", "Placki"}));
}

// A plan another writer left as no plan is not written over: the save is refused.
TEST(ListFiles, APlanDamagedByAnotherWriterIsNotWrittenOver) {
    test::TempFolder dir;
    const std::filesystem::path planFile = dir.root() / "plan.txt";
    PlanVersion seen;
    Plan plan = LoadPlan(planFile, seen);
    // The damage comes after the load, so only the save can notice it, when it reads the file
    // again to merge.
    WriteFileAtomic(planFile, "to nie plan\r\n");
    plan.push_back({"A", 1});
    EXPECT_THROW(SavePlanChange(planFile, seen, plan), PlanFileError);
    // Throwing is not enough: the bytes must be untouched, so that whatever the other writer left
    // can still be recovered.
    EXPECT_EQ(ReadFileBytes(planFile), "to nie plan\r\n");
}

// A linked list file stays a link.
TEST(ListFiles, ALinkedPlanStaysALink) {
    test::TempFolder dir;
    const std::filesystem::path target = dir.root() / "notes" / "moj-plan.txt";
    const std::filesystem::path planFile = dir.root() / "plan.txt";
    // The link is relative to its own folder and dangles, as this test creates neither the notes
    // folder nor the file in it. Loading through it must give an empty plan, and saving must
    // create both.
    std::filesystem::create_symlink("notes/moj-plan.txt", planFile);
    PlanVersion seen;
    Plan plan = LoadPlan(planFile, seen);
    plan.push_back({"A", 1});
    SavePlanChange(planFile, seen, plan);
    // Replacing plan.txt itself by a rename would leave a plain file here and nothing at the
    // target, so the save has to resolve the link first.
    EXPECT_TRUE(std::filesystem::is_symlink(planFile));
    EXPECT_EQ(ReadFileBytes(target), "1\tA\r\n");
}

} // namespace
} // namespace solvarin
