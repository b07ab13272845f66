#pragma once
// The units that convert exactly among themselves: mass (g, dag, kg), metric volume (ml, l)
// and the kitchen measures (łyżeczka, łyżka, szklanka). Keys are unit dictionary keys
// (Windows-1250).

#include <optional>
#include <span>
#include <string_view>

#include "quantity/quantity.h"

namespace solvarin {

enum class UnitFamily { Mass, Volume, KitchenMeasure };

// How a shown amount of one unit is stepped.
enum class Grid {
    Metric,   // whole units, 5 from 100 and 10 from 500 (grams, millilitres)
    Whole,    // whole numbers
    Halves,   // multiples of 1/2
    Quarters, // multiples of 1/4
};

// One unit of a family. Invariant: `size` > 0, in the family's base unit (g or ml).
struct FamilyUnit {
    UnitFamily family;
    std::string_view key;
    int64_t size;      // base units in one of this unit
    int64_t promoteAt; // base amount from which a smaller unit's amount is shown in this one;
                       // 0: never shown in place of a smaller unit
    Grid grids[2];     // tried in order; a second Grid equal to the first means none
};

// The unit with this exact key, or nullptr when it belongs to no family.
const FamilyUnit* FindFamilyUnit(std::string_view key);

// Every unit of the family, largest first.
std::span<const FamilyUnit> UnitsOf(UnitFamily family);

// q of unit `from` expressed in unit `to` (exact); nullopt when the two are not of one family.
// Equal keys always convert (q itself).
std::optional<TIlosc> ConvertUnit(const TIlosc& q, std::string_view from, std::string_view to);

} // namespace solvarin
