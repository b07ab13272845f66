#pragma once
// Kitchen amounts: an exact scaled quantity turned into the amount a cook measures.

#include <functional>
#include <string>
#include <string_view>

#include "core/quantity/quantity.h"

namespace solvarin {

// An amount and the unit dictionary key it is measured in.
struct KitchenMeasure {
    TIlosc amount;
    std::string unit;
    std::string note; // Windows-1250, how to measure it where that is not plain; mostly empty
};

// Whether a unit key may be shown (the collection's dictionary has it).
using UnitAvailable = std::function<bool(std::string_view unit)>;

// The amount a cook measures for `exact` of `unit` (a unit dictionary key, Windows-1250):
// - g, dag, kg / ml, l / łyżeczka, łyżka, szklanka convert only within their family, to the
//   largest unit that reads well: whole g and ml (steps of 5 from 100, of 10 from 500), whole
//   dag, quarters of kg, l and szklanka, halves of łyżka, halves or quarters of łyżeczka;
// - szczypta, ząbek, liść, plaster, kromka, gałązka, płat, kawałek, ziarno, łodyga, baldach,
//   gwiazdka: whole numbers, at least 1;
// - szt.: whole, halves or quarters, at least 1/4;
// - any other unit (also none): the nearest half, third or quarter, at least 1/4.
// Within a family the shown amount is within 1/8 of the exact one unless the smallest unit's
// finest step or floor forces more. Zero (or a negative value) comes back unchanged, so does a
// value beyond 2^32 in numerator or denominator; the or-more mark is kept. Only denominators
// 1, 2, 3 and 4 come out. With `available`, a family unit other than the written one is chosen
// only when it accepts it; when no accepted unit shows the amount honestly, the exact amount
// stays in the written unit.
KitchenMeasure KitchenAmount(const TIlosc& exact, std::string_view unit,
                             const UnitAvailable& available = {});

} // namespace solvarin
