#pragma once
// The plan as an iCalendar file (RFC 5545): one all-day event per planned meal.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/plan_days.h"
#include "core/plan/plan_file.h"

namespace solvarin {

// One planned meal as the calendar shows it. Texts UTF-8.
struct CalendarMeal {
    std::string uid;   // stable per plan entry, so a re-export updates rather than adds
    std::string day;   // "YYYYMMDD"
    std::string title; // the recipe's title
    int portions = 1;
    std::string url;       // the recipe's address in the book, or empty
    std::string meal = {}; // "obiad" and the like, or empty
};

// The calendar text: VCALENDAR with one VEVENT per meal (UID "<uid>@solvarin", DTSTAMP `stamp`
// as "YYYYMMDDTHHMMSSZ", DTSTART/DTEND the day and the next, SUMMARY "TITLE (porcje: N)", URL when
// given; a meal's word before the portions: "TITLE (obiad, porcje: N)"); texts escaped, lines
// folded at 75 octets, CR LF.
std::string PlanCalendar(const std::vector<CalendarMeal>& meals, std::string_view stamp);

// The day after "YYYYMMDD", in the same form.
std::string NextDay(std::string_view day);

// "YYYYMMDD" of a plan day (PlanEntry::dzien, 1 and up).
std::string CalendarDay(int dzien);

// The plan day of "YYYYMMDD"; false for anything else.
bool TryParseCalendarDay(std::string_view text, int& dzien);

// The entry as the calendar shows it, on its own day (`undated` for an entry without one) at
// its meal, named `uid`, with the address `url` (or none). Texts of the entry Windows-1250.
CalendarMeal MealOfEntry(const PlanEntry& entry, std::string uid, std::string url, int undated);

// The file a calendar goes to when the cook named `chosen`: ".ics" added when the name has no
// extension.
std::filesystem::path CalendarFileFor(const std::filesystem::path& chosen);

// The entries planned on the days of the range, by day and meal (PlanByDays), each its own
// event named by the entry's id; `urlOf` gives a recipe's address by its title (empty: none).
std::vector<CalendarMeal> PlannedMeals(const std::vector<PlanEntry>& plan, DayRange days,
                                       const std::function<std::string(const PlanEntry&)>& urlOf);

} // namespace solvarin
