#pragma once
// The three written pieces of a scaled ingredient line, as written or in kitchen amounts.

#include <string>

#include "core/model/collection.h"

namespace solvarin {

// How scaled amounts are written: exactly, or as the amounts a cook measures.
enum class Measures { AsWritten, Kitchen };

// Quantity, unit word and name of one line.
struct IngredientCells {
    std::string quantity; // empty for zero
    std::string unit;     // empty for a counted ingredient in kitchen amounts
    std::string name;
};

// The line's `ilosc` times `factor`. As written: ToText, UnitWord, IngredientWord. In kitchen
// amounts the scaled quantity goes through LineKitchenAmount first, and a line in "szt." drops the
// unit for the ingredient's counted form (CountedWord) where the entry has it, followed by the
// measure's note where it has one ("1/2 jajka (rozmącić i odmierzyć połowę)").
IngredientCells LineCells(const TSkladnik& line, const TIlosc& factor, const TKolekcja& dicts,
                          Measures measures);

} // namespace solvarin
