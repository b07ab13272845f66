#pragma once
// The ingredient genitive the search looks for in a description.

#include <string>
#include <string_view>

#include "core/model/collection.h"

namespace solvarin {

// d_lp for q <= 1, d_lm for q > 1 or a fractional q (or whichever form exists); `name` when q
// is zero, the name is missing from the dictionary or has no forms; empty for an empty name.
std::string IngredientGenitive(const TIlosc& q, std::string_view name, const TKolekcja& dicts);

} // namespace solvarin
