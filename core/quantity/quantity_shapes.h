#pragma once
// The two ways quantity text is read: the few shapes collections are written in, directly,
// and the general rules for any text. TIlosc::Parse tries the first, then the second.

#include <string_view>

#include "core/quantity/quantity.h"

namespace solvarin {

// Reads "D", "D,F", "D.F", "N/D" or "W N/D" (at most nine digits per part) into `out`, exactly
// as the general rules would with no fault; false, `out` untouched, for any other text.
bool ReadCommonShape(std::string_view text, TIlosc& out);

// The general rules for any text: replaces `out`, returns the fault count (0 = read).
int ParseAnyShape(std::string_view text, TIlosc& out);

} // namespace solvarin
