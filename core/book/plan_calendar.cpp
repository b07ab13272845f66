/*
 * Turns plan entries into all-day events of an iCalendar text and converts between plan days and
 * the calendar's YYYYMMDD form. PlannedMeals picks the entries of a range of days and passes each
 * through MealOfEntry, which changes Windows-1250 text to UTF-8. PlanCalendar then writes the
 * meals in the order given, sending every line through Line for folding and line ends. Text values
 * must pass through Escaped before that.
 */
#include "plan_calendar.h"

#include <chrono>
#include <cstdio>

#include "core/model/date_time.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Escapes what has a meaning inside an iCalendar text value. A carriage return is dropped, so both
// "\r\n" and "\n" come out as one escaped line break.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Folds after 75 octets, never inside a UTF-8 sequence; continuation lines start with a space.
void Line(std::string& out, std::string_view line) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        // Counts the bytes of one character: the first and the continuation bytes (10xxxxxx) after
        // it.
        std::size_t n = 1;
        while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80)
            ++n;
        // With 74 bytes on the line a two-byte character would make 76, so it moves whole to the
        // next line.
        if (width + n > 75) {
            out += "\r\n ";
            // The leading space counts towards the 75 octets of the new line.
            width = 1;
        }
        out.append(line.substr(i, n));
        width += n;
        i += n;
    }
    out += "\r\n";
}

// Gives "TITLE (MEAL, porcje: N)", or "TITLE (porcje: N)" when the meal has no name.
std::string Summary(const CalendarMeal& m) {
    const std::string meal = m.meal.empty() ? std::string() : m.meal + ", ";
    return m.title + " (" + meal + "porcje: " + std::to_string(m.portions) + ")";
}

} // namespace

// Expects YYYYMMDD; std::stoi throws where a part does not start with a number.
std::string NextDay(std::string_view day) {
    using namespace std::chrono;
    const int y = std::stoi(std::string(day.substr(0, 4)));
    const unsigned m = static_cast<unsigned>(std::stoi(std::string(day.substr(4, 2))));
    const unsigned d = static_cast<unsigned>(std::stoi(std::string(day.substr(6, 2))));
    // Going through sys_days carries over months, years and leap days: 20241231 gives 20250101 and
    // 20240228 gives 20240229.
    const year_month_day next{sys_days{year{y} / month{m} / d} + days{1}};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(next.year()),
                  static_cast<unsigned>(next.month()), static_cast<unsigned>(next.day()));
    return buf;
}

std::string CalendarDay(int dzien) {
    const std::string date = FormatDate(dzien); // "DD-MM-YYYY"
    // Reorders the parts by position: "05-03-2024" becomes "20240305".
    return date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2);
}

bool TryParseCalendarDay(std::string_view text, int& dzien) {
    // The digit check must come before std::stoi, which would also take signs and leading spaces.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto number = [&](std::size_t at, std::size_t n) {
        return std::stoi(std::string(text.substr(at, n)));
    };
    TDateTime date = 0;
    // Eight digits may still be no date, such as 20240231; dzien is then left as it was.
    if (!TryEncodeDate(number(0, 4), number(4, 2), number(6, 2), date))
        return false;
    dzien = DayOf(date);
    return true;
}

CalendarMeal MealOfEntry(const PlanEntry& entry, std::string uid, std::string url, int undated) {
    return {std::move(uid),
            CalendarDay(entry.dzien != 0 ? entry.dzien : undated),
            Cp1250ToUtf8(entry.tytul),
            entry.porcje,
            std::move(url),
            Cp1250ToUtf8(MealWord(entry.posilek))};
}

std::filesystem::path CalendarFileFor(const std::filesystem::path& chosen) {
    // Any extension the user typed is kept, so "plan.txt" stays, while "plan" becomes "plan.ics".
    if (chosen.has_extension())
        return chosen;
    std::filesystem::path file = chosen;
    file += ".ics";
    return file;
}

std::vector<CalendarMeal> PlannedMeals(const std::vector<PlanEntry>& plan, DayRange days,
                                       const std::function<std::string(const PlanEntry&)>& urlOf) {
    std::vector<CalendarMeal> meals;
    for (const PlanDay& day : PlanByDays(plan, days))
        for (std::size_t i : day.entries)
            meals.push_back(MealOfEntry(plan[i], plan[i].id, urlOf ? urlOf(plan[i]) : "", 0));
    return meals;
}

std::string PlanCalendar(const std::vector<CalendarMeal>& meals, std::string_view stamp) {
    std::string out;
    Line(out, "BEGIN:VCALENDAR");
    Line(out, "VERSION:2.0");
    Line(out, "PRODID:-//Solvarin//Plan posilkow//PL");
    Line(out, "CALSCALE:GREGORIAN");
    for (const CalendarMeal& m : meals) {
        Line(out, "BEGIN:VEVENT");
        Line(out, "UID:" + Escaped(m.uid) + "@solvarin");
        // The stamp goes in as given, so the caller must pass it in iCalendar's date-time form.
        Line(out, "DTSTAMP:" + std::string(stamp));
        Line(out, "DTSTART;VALUE=DATE:" + m.day);
        // The end date of an all-day event is exclusive, so a meal on one day ends on the next.
        Line(out, "DTEND;VALUE=DATE:" + NextDay(m.day));
        Line(out, "SUMMARY:" + Escaped(Summary(m)));
        // Written without Escaped, because a URL is not a text value and backslashes would change
        // the address.
        if (!m.url.empty())
            Line(out, "URL:" + m.url);
        Line(out, "END:VEVENT");
    }
    Line(out, "END:VCALENDAR");
    return out;
}

} // namespace solvarin
