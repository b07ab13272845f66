#pragma once
// Grammatical word forms for a quantity, from the dictionaries.

#include <string>
#include <string_view>

#include "model/collection.h"

namespace solvarin {

// The unit word for the scaled quantity q: empty without a line; the stored unit when q is
// zero or the dictionary lacks it; else the form that Polish numerals need
// (1 szklanka, 2 szklanki, 5 szklanek, 22 szklanki, 112 szklanek, 1/2 szklanki).
std::string UnitWord(const TIlosc& q, const TSkladnik* line, const TKolekcja& dicts);

// The ingredient name after a unit: as stored without a unit, for zero q or a name missing
// from the dictionary; else d_lp for exactly 1 and d_lm otherwise (or whichever is non-empty).
std::string IngredientWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts);

} // namespace solvarin
