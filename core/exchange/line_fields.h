#pragma once
// An ingredient line as read, in the fields import prints and shows for the cook to check.

#include <string>
#include <vector>

#include "core/exchange/ingredient_line.h"

namespace solvarin {

// The fields of a read line, UTF-8, in this order: amount ("1 1/2", empty for none), unit,
// ingredient, remark, mark ("?" when the cook should look, else empty), the original line.
std::vector<std::string> LineFields(const ReadLine& line);

// The fields joined by tabs after the word "ingredient", as import-web and parse-lines print
// them; no line end.
std::string IngredientTabLine(const ReadLine& line);

} // namespace solvarin
