#pragma once
// The portions box's rule: the typed number becomes the recipe's chosen portions.

#include <string_view>

#include "model/model.h"

namespace solvarin {

// The number the box's text holds, or 1 when it is not a whole number (empty, a sign alone).
long long PortionsBoxValue(std::string_view boxText);

// Parses the value's decimal digits into docelowa (a negative value leaves zero) and stores
// zero when it equals porcje.
void ApplyChosenPortions(TPrzepis& recipe, long long value);

} // namespace solvarin
