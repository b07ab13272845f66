#pragma once
// Exact measuring families: units that convert into each other by whole ratios.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/quantity/quantity.h"

namespace solvarin {

// One unit of a family: its unit-dictionary key (Windows-1250) and its size in the family's
// counting unit (g for mass, ml for volume and for the kitchen measures).
struct FamilyUnit {
    std::string_view nazwa;
    int64_t size;
};

// A family of units, smallest first. Families are compared by
// address: two units convert exactly when FamilyOf gives the same family for both.
struct UnitFamily {
    std::string_view name;
    std::span<const FamilyUnit> units;
};

// The family of a unit key (exact bytes, as the dictionary's word-form lookups compare):
// g, dag, kg (mass); ml, l (volume); łyżeczka, łyżka, szklanka (kitchen measures, counted in
// ml as 5, 15 and 250). nullptr for every other unit, which converts only into itself.
const UnitFamily* FamilyOf(std::string_view jednostka);

// The size of a unit within its family, or nullopt when it is in none.
std::optional<int64_t> UnitSize(std::string_view jednostka);

// q of unit `from` in unit `to`, exactly: q itself for equal keys, converted by the sizes
// within one family; nullopt for units of no common family or beyond 64 bits.
std::optional<TIlosc> ConvertUnit(const TIlosc& q, std::string_view from, std::string_view to);

// a + b reduced, exactly; nullopt when the exact sum or a step towards it leaves 64 bits.
// A zero operand (either field 0) counts as 0; Plus is kept when either operand has it.
std::optional<TIlosc> AddExact(const TIlosc& a, const TIlosc& b);

// q * numerator / denominator reduced, exactly; nullopt beyond 64 bits or for denominator 0.
std::optional<TIlosc> ScaleExact(const TIlosc& q, int64_t numerator, int64_t denominator);

} // namespace solvarin
