/*
 * Converts between calendar text and a day count held in a double, whose fraction is the time of
 * day. Parsing reads digit groups, checks their ranges and, for dates, subtracts the epoch's day
 * number; formatting adds it back and walks the calendar to a year, month and day. Both directions
 * share one numbering in which 1 January of year 1 is day 0. The parsers write their result only
 * on success.
 */
#include "core/model/date_time.h"

#include <cmath>
#include <cstdio>

namespace solvarin {
namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads up to `maxDigits` digits at text[i]; false when there is none.
bool ReadNumber(std::string_view text, std::size_t& i, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits) {
        out = out * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    return digits > 0;
}

// Days from 1 January of year 1 to the given date (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
    // Days before each month in a common year; the leap day is added separately, from March on.
    // For 1 March 2004 the sum is 731580 + 59 + 1 = 731640, which is 38047 days after the epoch.
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int py = y - 1;
    const long days = 365L * py + py / 4 - py / 100 + py / 400 + kDaysBefore[m - 1] +
                      (m > 2 && IsLeap(y) ? 1 : 0);
    return days + d - 1;
}

const long kEpoch = DaysFromCivil(1899, 12, 30);

// `days` must not be negative: the remainder could be negative too, and the walk would then end
// with a day below 1.
void CivilFromDays(long days, int& y, int& m, int& d) {
    // Walk years from a 400-year-cycle estimate; the calendar repeats every 146097 days.
    y = 1 + static_cast<int>(days / 146097) * 400;
    days %= 146097;
    while (days >= (IsLeap(y) ? 366 : 365)) {
        days -= IsLeap(y) ? 366 : 365;
        ++y;
    }
    m = 1;
    while (days >= DaysInMonth(y, m)) {
        days -= DaysInMonth(y, m);
        ++m;
    }
    d = static_cast<int>(days) + 1;
}

} // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    out = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpoch);
    return true;
}

bool TryParseDate(std::string_view text, TDateTime& out) {
    std::size_t i = 0;
    int d = 0, m = 0, y = 0;
    // The length test comes before `text[i++]`, so a text that ends after the day is refused
    // without reading past its end. A third digit stays unread and fails the separator test.
    if (!ReadNumber(text, i, 2, d) || i >= text.size() || text[i++] != '-')
        return false;
    if (!ReadNumber(text, i, 2, m) || i >= text.size() || text[i++] != '-')
        return false;
    if (!ReadNumber(text, i, 4, y) || i != text.size())
        return false;
    return TryEncodeDate(y, m, d, out);
}

bool TryParseTime(std::string_view text, TDateTime& out) {
    std::size_t i = 0;
    int h = 0, m = 0, s = 0;
    if (!ReadNumber(text, i, 2, h) || i >= text.size() || text[i++] != ':')
        return false;
    if (!ReadNumber(text, i, 2, m))
        return false;
    if (i < text.size()) {
        if (text[i++] != ':' || !ReadNumber(text, i, 2, s) || i != text.size())
            return false;
    }
    if (h > 23 || m > 59 || s > 59)
        return false;
    out = (h * 3600.0 + m * 60.0 + s) / 86400.0;
    return true;
}

std::string FormatDate(TDateTime value) {
    // The lower bound is minus kEpoch, so the day number passed on is never negative. NaN and
    // infinities must be caught before the cast to long, which is undefined for them.
    if (!std::isfinite(value) || value < -693593.0 || value > 2958465.0)
        return "00-00-0000"; // outside the years 1..9999 a calendar date has no meaning
    const long days = static_cast<long>(std::floor(value)) + kEpoch;
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d, m, y);
    return buf;
}

std::string FormatTime(TDateTime value) {
    if (!std::isfinite(value))
        return "00:00";
    double frac = std::fabs(value - std::trunc(value));
    // Round to the millisecond first, so 0.0625 (1:30) never prints as 01:29.
    long ms = std::lround(frac * 86400000.0) % 86400000L;
    // The modulo above turns a fraction that rounds up to a whole day into 00:00, not 24:00.
    // Seconds are cut here, not rounded: 01:30:59 prints as 01:30.
    const int minutes = static_cast<int>(ms / 60000);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

} // namespace solvarin
