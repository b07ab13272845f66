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
// - an amount already measured in its unit as it is (whole, halves and quarters of kg, l,
//   łyżeczka; whole, halves, thirds and quarters of szklanka; whole and halves of łyżka; whole
//   g, dag and ml) stays, unless a larger unit from its promotion point shows it exactly as
//   one of its own steps (3 łyżeczki: 1 łyżka; 1250 g: 1 1/4 kg);
// - g, dag, kg / ml, l / łyżeczka, łyżka, szklanka convert only within their family, to the
//   largest unit that reads well: whole g and ml (steps of 5 from 100, of 10 from 500), whole
//   dag, quarters of kg, l and szklanka, halves of łyżka, halves or quarters of łyżeczka;
//   below a quarter of a łyżeczka where that quarter is too much: 1 szczypta;
// - szczypta: whole numbers, at least 1;
// - ząbek, liść, plaster, kromka, gałązka, płat, kawałek, ziarno, łodyga, baldach, gwiazdka:
//   the nearest whole, else a half, else a quarter;
// - szt.: whole, halves or quarters;
// - any other unit (also none): the nearest half, third or quarter.
// Within a family the shown amount is within 1/8 of the exact one unless the smallest unit's
// finest step forces more. Never is it more than 3/2 nor less than 2/3 of the exact amount
// (a pinch aside): where no step keeps within that, the exact amount stays. Zero (or a
// negative value) comes back unchanged, so does a value beyond 2^32 in numerator or
// denominator; the or-more mark is kept. With `available`, a unit other than the written one
// (also szczypta) is chosen only when it accepts it; when no accepted unit shows the amount
// honestly, the exact amount stays in the written unit.
KitchenMeasure KitchenAmount(const TIlosc& exact, std::string_view unit,
                             const UnitAvailable& available = {});

} // namespace solvarin
