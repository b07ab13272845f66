/*
 * Checks the day rules of a plan: the week around a day, typed day ranges, choosing and grouping
 * entries by day, placing undated entries and giving ids. Days are whole numbers counted from
 * 30-12-1899, and an entry whose dzien is 0 has no day. Expected days are built from date text
 * through Day, so these tests also lean on TryParseDate and DayOf.
 */
#include "core/plan/plan_days.h"

#include <gtest/gtest.h>
#include <set>

namespace solvarin {
namespace {

// EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a function
// returning int.
int Day(const char* ddmmyyyy) {
    TDateTime d = 0;
    EXPECT_TRUE(TryParseDate(ddmmyyyy, d)) << ddmmyyyy;
    return DayOf(d);
}

TEST(PlanDays, AWeekRunsMondayToSundayWhateverTheDay) {
    struct Case {
        const char* day;
        const char* monday;
        const char* sunday;
    };
    // The last row needs rounding down below zero: 20-12-1899 is day -10 and its Monday is day
    // -12, while the C++ remainder of a negative number is not positive.
    const Case cases[] = {
        {"04-01-2027", "04-01-2027", "10-01-2027"}, // a Monday
        {"05-01-2027", "04-01-2027", "10-01-2027"},
        {"10-01-2027", "04-01-2027", "10-01-2027"}, // a Sunday
        {"01-01-2027", "28-12-2026", "03-01-2027"}, // across the year
        {"29-02-2028", "28-02-2028", "05-03-2028"}, // a leap day
        {"30-12-1899", "25-12-1899", "31-12-1899"}, // day 0 of the count
        {"20-12-1899", "18-12-1899", "24-12-1899"}, // before it
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekOf(Day(c.day)), (DayRange{Day(c.monday), Day(c.sunday)})) << c.day;
}

TEST(PlanDays, ARangeOfDaysReadsOnlyInOrder) {
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {"04-01-2027..10-01-2027", true},
        {"4-1-2027..4-1-2027", true},
        {"10-01-2027..04-01-2027", false},
        {"04-01-2027", false},
        {"04-01-2027..", false},
        {"..04-01-2027", false},
        {"04-01-2027...10-01-2027", false},
        {"31-02-2027..01-03-2027", false},
        {"04-01-2027-10-01-2027", false},
    };
    for (const Case& c : cases) {
        DayRange r;
        EXPECT_EQ(TryParseDays(c.text, r), c.reads) << c.text;
    }
    DayRange r;
    ASSERT_TRUE(TryParseDays("04-01-2027..10-01-2027", r));
    EXPECT_EQ(r, (DayRange{Day("04-01-2027"), Day("10-01-2027")}));
}

TEST(PlanDays, TheRangeTakesItsEndsAndLeavesUndatedEntriesOut) {
    const int mon = Day("04-01-2027");
    // B and D lie on the ends of the week, A and E one day outside them, so an off-by-one at
    // either end shows.
    const std::vector<PlanEntry> plan = {
        {"A", 2, mon - 1}, {"B", 2, mon}, {"C", 2, 0}, {"D", 2, mon + 6}, {"E", 2, mon + 7}};
    const std::vector<PlanEntry> in = EntriesInDays(plan, WeekOf(mon));
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0].tytul, "B");
    EXPECT_EQ(in[1].tytul, "D");
}

TEST(PlanDays, AnOlderListLandsOnTheDayItIsOpened) {
    std::vector<PlanEntry> plan = {{"A", 2}, {"B", 3, 47000}};
    // True means that some entry was changed; the second call finds nothing undated, so it returns
    // false.
    EXPECT_TRUE(PlaceUndated(plan, 47123));
    EXPECT_EQ(plan[0].dzien, 47123);
    EXPECT_EQ(plan[1].dzien, 47000);
    EXPECT_FALSE(PlaceUndated(plan, 47200));
}

TEST(PlanDays, EachDayListsItsMealsInOrderThenTheRest) {
    const int mon = Day("04-01-2027");
    const std::vector<PlanEntry> plan = {
        {"bez", 1, mon, Meal::None},
        {"kolacja", 1, mon, Meal::Kolacja},
        {"obiad", 1, mon, Meal::Obiad},
        {"jutro", 1, mon + 1, Meal::Obiad},
        {"śniadanie", 1, mon, Meal::Sniadanie},
        {"obiad 2", 1, mon, Meal::Obiad},
        {"inny tydzień", 1, mon + 7, Meal::Obiad},
    };
    const std::vector<PlanDay> days = PlanByDays(plan, WeekOf(mon));
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0].dzien, mon);
    // Positions in plan, not copies: breakfast 4, both obiad entries 2 and 5 in plan order,
    // kolacja 1, then 0, which has no meal. Entry 6 is a week later and falls out.
    EXPECT_EQ(days[0].entries, (std::vector<std::size_t>{4, 2, 5, 1, 0}));
    EXPECT_EQ(days[1].entries, (std::vector<std::size_t>{3}));
    for (std::size_t d = 2; d < 7; ++d) {
        EXPECT_EQ(days[d].dzien, mon + static_cast<int>(d));
        EXPECT_TRUE(days[d].entries.empty());
    }
}

TEST(PlanIds, GivenOnceUniqueAndKept) {
    // Entries with equal content must still get different ids, and an id set beforehand must stay.
    std::vector<PlanEntry> plan(200, PlanEntry{"A", 2});
    plan[7].id = "0123456789abcdef";
    EXPECT_TRUE(GivePlanIds(plan));
    std::set<std::string> ids;
    for (const PlanEntry& e : plan) {
        EXPECT_EQ(e.id.size(), 16u);
        EXPECT_EQ(e.id.find_first_not_of("0123456789abcdef"), std::string::npos) << e.id;
        ids.insert(e.id);
    }
    EXPECT_EQ(ids.size(), plan.size());
    EXPECT_EQ(plan[7].id, "0123456789abcdef");
    const std::vector<PlanEntry> given = plan;
    EXPECT_FALSE(GivePlanIds(plan));
    EXPECT_EQ(plan, given);
}

} // namespace
} // namespace solvarin
