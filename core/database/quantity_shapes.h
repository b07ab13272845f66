#pragma once
// Quantity attributes as the reader meets them: the few shapes a collection is written in are
// read directly, everything else by TIlosc::Parse.

#include <string_view>

#include "quantity/quantity.h"

namespace solvarin {

// Exactly out.Parse(text): the same fault count and the same fields, for every text.
int ReadQuantity(std::string_view text, TIlosc& out);

} // namespace solvarin
