/*
 * Checks how the plans, name lists and recipe comments that several devices write into one shared
 * book folder are merged for reading. Each test builds a BookFolder over a temporary folder,
 * writes through the SaveDevice functions under short device names, and reads the result back with
 * MergedPlan, MergedNames or RecipeComments. The folder on disk is the only state between the
 * calls, so the tests save again under the same device and compare with what they read earlier.
 */
#include "core/book/device_merge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(MergedPlan, HoldsEveryDevicesEntriesWithIdsThatStayPut) {
    TempFolder t;
    const BookFolder book(t.root());
    // b is saved before a, yet a's entries are expected first, so the merged order does not follow
    // the order of saving.
    SaveDevicePlan(book, "b", {{"Zupa", 2}});
    SaveDevicePlan(book, "a", {{"Pierogi", 4}, {"Zupa", 1}, {"Pierogi", 6}});

    const std::vector<BookPlanEntry> plan = MergedPlan(book);
    // Three entries of a and one of b. The assertion stops the test before the fixed indexes 0 to
    // 3 are used.
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].device, "a");
    EXPECT_EQ(plan[0].entry, (PlanEntry{"Pierogi", 4}));
    EXPECT_EQ(plan[3].device, "b");
    EXPECT_EQ(plan[3].entry, (PlanEntry{"Zupa", 2}));
    // Every id differs, also for the same title planned twice or on two devices.
    for (std::size_t i = 0; i < plan.size(); ++i)
        for (std::size_t j = i + 1; j < plan.size(); ++j)
            EXPECT_NE(plan[i].uid, plan[j].uid);

    // Another device's change leaves this device's ids as they were.
    SaveDevicePlan(book, "b", {{"Bigos", 3}, {"Zupa", 2}});
    // The merged list is now five long: a's three, then Bigos, then Zupa. b's Zupa went from index
    // 3 to index 4 with its id unchanged, so an id cannot be built from the entry's position.
    const std::vector<BookPlanEntry> again = MergedPlan(book);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(again[i].uid, plan[i].uid);
    EXPECT_EQ(again.back().uid, plan.back().uid); // b's Zupa moved down one line
}

// Entries with ids of their own keep them whatever goes before them: two of one title, the
// first removed, and the second still carries the id it had.
TEST(MergedPlan, EntriesOfOneTitleKeepTheirIdsWhenOneBeforeThemIsRemoved) {
    TempFolder t;
    const BookFolder book(t.root());
    const PlanEntry first{"Zupa", 2, 46392, Meal::Obiad, "0123456789abcdef"};
    const PlanEntry second{"Zupa", 4, 46393, Meal::Kolacja, "fedcba9876543210"};
    SaveDevicePlan(book, "a", {first, second});
    const std::vector<BookPlanEntry> before = MergedPlan(book);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NE(before[0].uid, before[1].uid);

    // Saving replaces the device's whole plan, so an entry is removed by leaving it out.
    SaveDevicePlan(book, "a", {second});
    const std::vector<BookPlanEntry> after = MergedPlan(book);
    ASSERT_EQ(after.size(), 1u);
    // The entry now stands at index 0, where the removed one was, and must not take over that
    // one's id.
    EXPECT_EQ(after[0].uid, before[1].uid);
    EXPECT_EQ(after[0].entry, second);
    // The same id on two devices (a plan file copied over) still names two entries.
    SaveDevicePlan(book, "b", {second});
    // The entry's own id is not enough for the uid: both devices hold the same one here, and the
    // two uids must still differ.
    const std::vector<BookPlanEntry> both = MergedPlan(book);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0].uid, both[1].uid);
}

TEST(MergedPlan, SkipsADevicesDamagedFileAndNamesIt) {
    TempFolder t;
    const BookFolder book(t.root());
    SaveDevicePlan(book, "a", {{"Zupa", 2}});
    // b's folder is made by hand because the bad file is written directly and not through
    // SaveDevicePlan.
    fs::create_directories(book.DeviceDir("b"));
    TempFolder::Write(book.DevicePlan("b"), "to nie plan\r\n");
    std::vector<std::string> skipped;
    // A file that does not parse costs only its own device's entries: the call returns a's plan
    // and reports b through the optional list.
    const std::vector<BookPlanEntry> plan = MergedPlan(book, &skipped);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].entry.tytul, "Zupa");
    EXPECT_EQ(skipped.size(), 1u);
}

// For the favourites a gives Zupa and Bigos, then b's Bigos is dropped as already seen and Pierogi
// is appended. The pantry list is merged apart from them.
TEST(MergedNames, EachNameOnceFirstSeenFirstPerList) {
    TempFolder t;
    const BookFolder book(t.root());
    SaveDeviceNames(book, "a", BookNameList::Favourites, {"Zupa", "Bigos"});
    SaveDeviceNames(book, "b", BookNameList::Favourites, {"Bigos", "Pierogi"});
    SaveDeviceNames(book, "b", BookNameList::Pantry, {"jajko"});
    EXPECT_EQ(MergedNames(book, BookNameList::Favourites),
              (std::vector<std::string>{"Zupa", "Bigos", "Pierogi"}));
    EXPECT_EQ(MergedNames(book, BookNameList::Pantry), std::vector<std::string>{"jajko"});
}

TEST(RecipeComments, EachDeviceWritesItsOwnAndReadsAll) {
    TempFolder t;
    const BookFolder book(t.root());
    SaveDeviceComment(book, "a", "Zupa", "za s\xB3ona"); // Windows-1250 ł
    SaveDeviceComment(book, "b", "Zupa", "dobra");
    SaveDeviceComment(book, "b", "Bigos", "inna");
    const std::vector<DeviceComment> all = RecipeComments(book, "Zupa");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].device, "a");
    // The text comes back with a line end it was not saved with, its Windows-1250 byte unchanged.
    EXPECT_EQ(all[0].text, "za s\xB3ona\r\n");
    EXPECT_EQ(all[1].device, "b");
    // Each with the time its device last wrote it.
    const auto written = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} +
                         std::chrono::hours{3} + std::chrono::minutes{4} + std::chrono::seconds{30};
    // The file clock may count from another epoch than the system clock, so the wanted time is set
    // as a distance from now. The 30 seconds keep the small gap between the two clock readings
    // from changing the minute.
    fs::last_write_time(book.DeviceComments("b") / "Zupa.txt",
                        fs::file_time_type::clock::now() +
                            std::chrono::duration_cast<fs::file_time_type::duration>(
                                written - std::chrono::system_clock::now()));
    EXPECT_EQ(RecipeComments(book, "Zupa")[1].date, "2027-01-05 03:04");
    // a's comment carries the real time of the run, so only the length can be checked: 10 for the
    // date, a space and 5 for the time.
    EXPECT_EQ(all[0].date.size(), 16u);

    // An empty text takes the device's comment out of the list, leaving b's.
    SaveDeviceComment(book, "a", "Zupa", "");
    EXPECT_EQ(RecipeComments(book, "Zupa").size(), 1u);
    // A title with a slash cannot name a comment file: writing throws, while reading just finds
    // nothing.
    EXPECT_THROW(SaveDeviceComment(book, "a", "a/b", "x"), InvalidTitleError);
    EXPECT_TRUE(RecipeComments(book, "a/b").empty());
}

} // namespace
} // namespace solvarin
