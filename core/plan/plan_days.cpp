/*
 * Works on the plan in whole day numbers: finds the week of a day, reads a typed range and picks
 * out the entries inside it. InDays is the one membership test, and EntriesInDays and PlanByDays
 * both select through it. Day 0 marks an entry without a day, which matches no range until
 * PlaceUndated gives it one. GivePlanIds fills in missing ids by drawing from MakePlanId until the
 * id is new to the plan.
 */
#include "core/plan/plan_days.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <unordered_set>

namespace solvarin {

namespace {

// 1 January 1900, day 2 of the count, was a Monday.
constexpr int kAMonday = 2;

// The ranks are spelled out because None comes first in the enum but has to sort last.
int MealRank(Meal meal) {
    switch (meal) {
    case Meal::Sniadanie:
        return 0;
    case Meal::Obiad:
        return 1;
    case Meal::Kolacja:
        return 2;
    case Meal::None:
        break;
    }
    return 3;
}

} // namespace

int DayOf(TDateTime date) {
    return static_cast<int>(std::floor(date));
}

DayRange WeekOf(int day) {
    // Adding 7 keeps the offset within 0..6 for days before the reference Monday too: day 1 gives
    // -1, then 6, so its week is -5..1.
    const int sinceMonday = ((day - kAMonday) % 7 + 7) % 7;
    return {day - sinceMonday, day - sinceMonday + 6};
}

bool TryParseDays(std::string_view text, DayRange& out) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos)
        return false;
    TDateTime first = 0, last = 0;
    if (!TryParseDate(text.substr(0, dots), first) || !TryParseDate(text.substr(dots + 2), last) ||
        last < first)
        return false;
    out = {DayOf(first), DayOf(last)};
    return true;
}

bool InDays(const PlanEntry& entry, DayRange days) {
    return entry.dzien != 0 && entry.dzien >= days.first && entry.dzien <= days.last;
}

std::vector<PlanEntry> EntriesInDays(const std::vector<PlanEntry>& plan, DayRange days) {
    std::vector<PlanEntry> in;
    for (const PlanEntry& e : plan)
        if (InDays(e, days))
            in.push_back(e);
    return in;
}

bool PlaceUndated(std::vector<PlanEntry>& plan, int day) {
    bool placed = false;
    for (PlanEntry& e : plan)
        if (e.dzien == 0) {
            e.dzien = day;
            placed = true;
        }
    return placed;
}

std::vector<PlanDay> PlanByDays(const std::vector<PlanEntry>& plan, DayRange days) {
    std::vector<PlanDay> out;
    for (int d = days.first; d <= days.last; ++d)
        out.push_back({d, {}});
    // The subtraction is a valid index only because InDays passed first: `out` holds one element
    // per day, starting at days.first.
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (InDays(plan[i], days))
            out[static_cast<std::size_t>(plan[i].dzien - days.first)].entries.push_back(i);
    for (PlanDay& day : out)
        std::stable_sort(day.entries.begin(), day.entries.end(),
                         [&plan](std::size_t a, std::size_t b) {
                             return MealRank(plan[a].posilek) < MealRank(plan[b].posilek);
                         });
    return out;
}

std::string MakePlanId() {
    // Seeded once per thread; the first id a thread asks for pays for the random source, later
    // ones only advance the engine.
    static thread_local std::mt19937_64 engine{[] {
        std::random_device source;
        return (static_cast<std::uint64_t>(source()) << 32) ^ source();
    }()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = engine();
    std::string id(16, '0');
    for (char& c : id) {
        c = kHex[bits & 15];
        bits >>= 4;
    }
    return id;
}

bool GivePlanIds(std::vector<PlanEntry>& plan) {
    // Existing ids are gathered before any new one is made, so an id further down the plan counts
    // as taken too.
    std::unordered_set<std::string> taken;
    for (const PlanEntry& e : plan)
        if (!e.id.empty())
            taken.insert(e.id);
    bool given = false;
    for (PlanEntry& e : plan) {
        if (!e.id.empty())
            continue;
        do
            e.id = MakePlanId();
        while (!taken.insert(e.id).second);
        given = true;
    }
    return given;
}

} // namespace solvarin
