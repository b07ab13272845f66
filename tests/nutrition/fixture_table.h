#pragma once
// A small nutrition table in the delivered format, with figures easy to follow by hand.

#include <string>

#include "core/nutrition/nutrition_table.h"

namespace solvarin::test {

// kcal, protein, fat, saturated, carbs, sugars, fibre, salt per 100 g; edible; kept; units;
// allergens; diet; source.
inline const std::string kFixtureTable =
    "# a comment\n"
    "@ml\tszklanka=250;\xB3y\xBF"
    "ka=15\n"
    "@g\tszczypta=0.5\n"
    "@zostaje\tdo sma\xBF"
    "enia\t20\n"
    "@udzial\tBarszcz\t2\tziemniaki\t10\n"
    "maka\t300\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\tszklanka=140\tgluten\t\tSR24 x\n"
    "ziemniaki\t80\t2\t0\t0\t18\t1\t2\t0\t80\t100\tszt.=100\t\t\tSR24 y\n"
    "jajko\t140\t12\t10\t3\t1\t0\t0\t0.4\t100\t100\tszt.=50\tjaja\tzwierz\xEA"
    "ce\tSR24 z\n"
    "mleko\t50\t3\t2\t1\t5\t5\t0\t0.1\t100\t100\tml=1.03\tmleko\tzwierz\xEA"
    "ce,laktoza\tSR24 m\n"
    "olej\t900\t0\t100\t10\t0\t0\t0\t0\t100\t100\tml=0.9;\xB3y\xBF"
    "ka=14\t\t\tSR24 o\n"
    "sol\t0\t0\t0\t0\t0\t0\t0\t100\t100\t100\t\t\t\tSR24 s\n"
    "boczek\t500\t10\t50\t20\t0\t0\t0\t2\t100\t100\t\t\tmi\xEAso\tSR24 b\n"
    "kosci\t200\t20\t10\t4\t0\t0\t0\t0\t50\t20\t\t\tmi\xEAso\tSR24 k\n";

inline NutritionTable FixtureTable() {
    return NutritionTable::Parse(kFixtureTable);
}

} // namespace solvarin::test
