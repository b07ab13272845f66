#pragma once
// What of an imported line was not fully understood, for the cook to look at before saving.

#include <string>
#include <vector>

#include "core/exchange/ingredient_line.h"
#include "core/model/collection.h"

namespace solvarin {

// One reason a read line needs the cook's look.
enum class LineDoubt {
    UnknownIngredient, // the name is in no dictionary entry: the page writes it as it stands
    NoUnit,            // a quantity with no unit: the page cannot inflect the name by it
    Amount,            // the amount as written did not read, or only part of it (a range)
};

// The doubts of the line, in the order of LineDoubt; empty when it was read in full. Amount
// also where no amount was read yet digits stand in the remark. A line the reader marked always
// has at least one (Amount when neither other one applies).
std::vector<LineDoubt> LineDoubts(const ReadLine& line, const TKolekcja& dicts);

// The doubt for the cook, UTF-8, lower case ("nieznany składnik").
std::string DoubtText(LineDoubt doubt);

// The caption of a line's mark, UTF-8: "przeczytane w całości" without doubts, else
// "do sprawdzenia: " and the doubts' texts joined by ", ".
std::string DoubtsCaption(const std::vector<LineDoubt>& doubts);

} // namespace solvarin
