#pragma once
// Date-time values: days since 30 December 1899, the fraction being the time of day; 0 = none.

#include <string>
#include <string_view>

namespace solvarin {

using TDateTime = double;

// The value of a calendar date; false for an impossible date (31-02-2004, year 0).
bool TryEncodeDate(int year, int month, int day, TDateTime& out);

// "dd-mm-yyyy" (day, month, year as numbers joined by "-", one or two digit day and month);
// false for anything else.
bool TryParseDate(std::string_view text, TDateTime& out);

// "H:MM" or "H:MM:SS", hours 0..23, minutes and seconds 0..59; false otherwise (no separator,
// out of range, stray characters).
bool TryParseTime(std::string_view text, TDateTime& out);

// "05-03-2004" for the date part of the value.
std::string FormatDate(TDateTime value);

// "01:30" for the time-of-day part of the value (hours 00..23, minutes, two digits each).
std::string FormatTime(TDateTime value);

} // namespace solvarin
