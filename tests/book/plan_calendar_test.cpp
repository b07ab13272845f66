#include "core/book/plan_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// Reads the file with Debian's python3-icalendar: one "UID|SUMMARY|START|END|URL" line per event.
std::string ReadWithICalendar(const std::string& text) {
    TempFolder t;
    const auto file = t.root() / "plan.ics";
    TempFolder::Write(file, text);
    const std::string script =
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for e in cal.walk('VEVENT'):\n"
        "    print('|'.join([str(e['UID']), str(e['SUMMARY']), e['DTSTART'].dt.isoformat(),\n"
        "                    e['DTEND'].dt.isoformat(), str(e.get('URL', ''))]))\n";
    TempFolder::Write(t.root() / "read.py", script);
    // Debian's interpreter: the reader is Debian's package, whatever python3 comes first on PATH.
    return test::RunShell("/usr/bin/python3 '" + (t.root() / "read.py").string() + "' '" +
                          file.string() + "'")
        .out;
}

TEST(PlanCalendar, ARealReaderSeesOneEventPerMealWithItsIdTitleAndPortions) {
    const std::string longTitle =
        "Pierogi z jagodami, \xC5\x9Bmietan\xC4\x85; cukrem pudrem i bardzo d\xC5\x82ug\xC4\x85 "
        "nazw\xC4\x85 kt\xC3\xB3ra nie mie\xC5\x9B"
        "ci si\xC4\x99 w jednym wierszu pliku";
    const std::vector<CalendarMeal> meals = {
        {"a-1-0000beef", "20270105", "Zupa", 2, ""},
        {"b-1-0000cafe", "20271231", longTitle, 4, "file:///book/Pierogi/recipe.json"},
    };
    const std::string text = PlanCalendar(meals, "20270105T010203Z");
    EXPECT_EQ(ReadWithICalendar(text),
              "a-1-0000beef@solvarin|Zupa (porcje: 2)|2027-01-05|2027-01-06|\n"
              "b-1-0000cafe@solvarin|" +
                  longTitle +
                  " (porcje: 4)|2027-12-31|2028-01-01|file:///book/Pierogi/recipe.json\n");
}

TEST(PlanCalendar, LinesAreCrLfAndFoldedWithinSeventyFiveOctetsOnCharacterBounds) {
    std::string title;
    for (int i = 0; i < 60; ++i)
        title += "\xC4\x85"; // ą, two octets each
    const std::string text = PlanCalendar({{"u", "20270105", title, 1, ""}}, "20270105T010203Z");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        // A continuation never begins inside a character.
        if (start > 0 && text[start] == ' ')
            EXPECT_NE(static_cast<unsigned char>(text[start + 1]) & 0xC0, 0x80);
        start = end + 2;
    }
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(PlanCalendar, SameEntriesGiveTheSameIdsOnEveryExport) {
    const std::vector<CalendarMeal> meals = {{"a-1-x", "20270105", "Zupa", 2, ""}};
    EXPECT_EQ(PlanCalendar(meals, "20270105T010203Z"), PlanCalendar(meals, "20270105T010203Z"));
}

// A plan of several days and meals: a real reader sees each entry of the range as its own
// event on its own day, named by the entry's id, the meal in its title; days outside the
// range and entries without a day are left out.
TEST(PlannedMeals, EachEntryOfTheRangeIsAnEventOnItsOwnDayAtItsMeal) {
    int monday = 0;
    ASSERT_TRUE(TryParseCalendarDay("20270104", monday));
    const std::vector<PlanEntry> plan = {
        {"Zupa", 2, monday + 2, Meal::Kolacja, "c0"},
        {"Nale\x9Cniki", 4, monday + 2, Meal::Sniadanie, "a1"},
        {"Bigos", 6, monday + 6, Meal::None, "b2"},
        {"Racuchy", 3, monday + 7, Meal::Obiad, "d3"}, // the next week
        {"Pierogi", 5, 0, Meal::None, "e4"},           // not on a day
        {"Zupa", 1, monday - 1, Meal::Obiad, "f5"},    // the week before
    };
    const auto url = [](const PlanEntry& e) {
        return e.tytul == "Bigos" ? std::string("file:///ksiazka/Bigos/") : std::string();
    };
    const std::string text =
        PlanCalendar(PlannedMeals(plan, WeekOf(monday), url), "20270105T010203Z");
    EXPECT_EQ(ReadWithICalendar(text),
              "a1@solvarin|Nale\xC5\x9Bniki (\xC5\x9Bniadanie, porcje: 4)|2027-01-06|2027-01-07|\n"
              "c0@solvarin|Zupa (kolacja, porcje: 2)|2027-01-06|2027-01-07|\n"
              "b2@solvarin|Bigos (porcje: 6)|2027-01-10|2027-01-11|file:///ksiazka/Bigos/\n");
}

// Days of the calendar and of the plan are one and the same, and only real dates read.
TEST(CalendarDay, IsThePlansDayBothWays) {
    struct Case {
        const char* text;
        bool reads;
    };
    for (const Case& c : {Case{"20270105", true}, Case{"20280229", true}, Case{"20270229", false},
                          Case{"2027-01-05", false}, Case{"2027010", false},
                          Case{"20271301", false}, Case{"00000101", false}}) {
        int day = 0;
        EXPECT_EQ(TryParseCalendarDay(c.text, day), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(CalendarDay(day), c.text);
            EXPECT_EQ(CalendarDay(day + 1), NextDay(c.text));
        }
    }
}

TEST(NextDay, CrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(NextDay("20270131"), "20270201");
    EXPECT_EQ(NextDay("20271231"), "20280101");
    EXPECT_EQ(NextDay("20280228"), "20280229");
    EXPECT_EQ(NextDay("20270228"), "20270301");
}

} // namespace
} // namespace solvarin
