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

TEST(NextDay, CrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(NextDay("20270131"), "20270201");
    EXPECT_EQ(NextDay("20271231"), "20280101");
    EXPECT_EQ(NextDay("20280228"), "20280229");
    EXPECT_EQ(NextDay("20270228"), "20270301");
}

} // namespace
} // namespace solvarin
