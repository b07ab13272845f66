/*
 * Runs the date and time parsers and formatters over tables of text, each row giving whether the
 * text is accepted, the value it yields and how that value is written back. Dates count whole days
 * from 30-12-1899 and times are fractions of a day, so 1:30 is 1.5 / 24 = 0.0625.
 */
#include "core/model/date_time.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(Dates, ParseAndFormat) {
    const struct {
        const char* text;
        bool valid;
        double value;
        const char* written;
    } rows[] = {
        {"30-12-1899", true, 0, "30-12-1899"},
        {"31-12-1899", true, 1, "31-12-1899"},
        {"05-03-2004", true, 38051, "05-03-2004"},
        {"5-3-2004", true, 38051, "05-03-2004"},
        {"29-02-2024", true, 45351, "29-02-2024"},
        {"29-02-2023", false, 0, ""},
        {"31-04-2020", false, 0, ""},
        {"2004-03-05", false, 0, ""},
        {"05.03.2004", false, 0, ""},
        {"05-03-2004x", false, 0, ""},
        {"", false, 0, ""},
        {"00-01-2000", false, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // No row expects -1, so a parser that returns true without storing a value fails below.
        TDateTime v = -1;
        EXPECT_EQ(TryParseDate(r.text, v), r.valid);
        if (r.valid) {
            EXPECT_EQ(v, r.value);
            EXPECT_EQ(FormatDate(v), r.written);
        }
    }
    // The fraction is a time of day and must not move the date: rounding 38051.75 would give
    // 06-03-2004.
    EXPECT_EQ(FormatDate(38051.75), "05-03-2004");
}

TEST(Times, ParseAndFormat) {
    const struct {
        const char* text;
        bool valid;
        double value;
        const char* written;
    } rows[] = {
        {"1:30", true, 0.0625, "01:30"},
        {"00:45", true, 0.03125, "00:45"},
        {"0:00", true, 0, "00:00"},
        {"23:59:59", true, 86399.0 / 86400, "23:59"},
        {"24:00", false, 0, ""},
        {"1:60", false, 0, ""},
        {"90", false, 0, ""},
        {"1:30:", false, 0, ""},
        {"1.30", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        TDateTime v = -1;
        EXPECT_EQ(TryParseTime(r.text, v), r.valid);
        if (r.valid) {
            EXPECT_DOUBLE_EQ(v, r.value);
            // Seconds are dropped, not rounded: 23:59:59 is written 23:59, never 24:00, which the
            // parser refuses.
            EXPECT_EQ(FormatTime(v), r.written);
        }
    }
}

} // namespace
} // namespace solvarin
