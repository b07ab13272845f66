#pragma once
// The plan by days: weeks, ranges of days, the entries of a range by day and meal, and the
// ids that name an entry for good.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/date_time.h"
#include "core/plan/plan_file.h"

namespace solvarin {

// A range of whole days (as PlanEntry::dzien counts them), both ends included.
// Invariant: first <= last.
struct DayRange {
    int first = 0;
    int last = 0;
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

// The whole day of a date value (its time of day dropped).
int DayOf(TDateTime date);

// The week, Monday to Sunday, that holds the day.
DayRange WeekOf(int day);

// "DD-MM-YYYY..DD-MM-YYYY" (TryParseDate's dates); false for anything else or a range whose
// end comes before its start.
bool TryParseDays(std::string_view text, DayRange& out);

// Whether the entry is planned on a day of the range (an entry without a day never is).
bool InDays(const PlanEntry& entry, DayRange days);

// The entries planned on a day of the range, in plan order.
std::vector<PlanEntry> EntriesInDays(const std::vector<PlanEntry>& plan, DayRange days);

// Places every entry without a day on `day` (an older plan, written as a list, lands on the
// day it is first opened); true when any was placed.
bool PlaceUndated(std::vector<PlanEntry>& plan, int day);

// One day of the range and the positions in the plan of its entries: śniadanie, obiad,
// kolacja, then those without a meal, each group in plan order.
struct PlanDay {
    int dzien = 0;
    std::vector<std::size_t> entries;
};

// Every day of the range, in order, with its entries (days without entries included).
std::vector<PlanDay> PlanByDays(const std::vector<PlanEntry>& plan, DayRange days);

// A new id: 16 lower-case hexadecimal digits from the system's random source.
std::string MakePlanId();

// Gives every entry without an id a new one, none equal to another of the plan; true when any
// was given (the plan then wants saving).
bool GivePlanIds(std::vector<PlanEntry>& plan);

} // namespace solvarin
