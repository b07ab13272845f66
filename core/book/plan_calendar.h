#pragma once
// The plan as an iCalendar file (RFC 5545): one all-day event per planned meal.

#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// One planned meal as the calendar shows it. Texts UTF-8.
struct CalendarMeal {
    std::string uid;   // stable per plan entry, so a re-export updates rather than adds
    std::string day;   // "YYYYMMDD"
    std::string title; // the recipe's title
    int portions = 1;
    std::string url; // the recipe's address in the book, or empty
};

// The calendar text: VCALENDAR with one VEVENT per meal (UID "<uid>@solvarin", DTSTAMP `stamp`
// as "YYYYMMDDTHHMMSSZ", DTSTART/DTEND the day and the next, SUMMARY "TITLE (porcje: N)", URL when
// given); texts escaped, lines folded at 75 octets, CR LF.
std::string PlanCalendar(const std::vector<CalendarMeal>& meals, std::string_view stamp);

// The day after "YYYYMMDD", in the same form.
std::string NextDay(std::string_view day);

} // namespace solvarin
