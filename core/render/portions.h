#pragma once
// The portions box's rule: the typed number becomes the recipe's chosen portions.

#include <string_view>

#include "core/model/model.h"

namespace solvarin {

// The smallest and the largest number the portions box holds, in every window.
inline constexpr long long kPortionsBoxMin = 1;
inline constexpr long long kPortionsBoxMax = 1000;

// The number the box's text holds, or 1 when it is not a whole number (empty, a sign alone).
long long PortionsBoxValue(std::string_view boxText);

// The box's number for a recipe's own portions: the whole part, within 1 to 1000.
long long PortionsBoxNumber(const TIlosc& porcje);

// The box's number for portions reached by scaling (a fraction such as 7/2): the nearest
// whole number, halves upwards, within the box's limits.
long long NearestPortionsBoxNumber(const TIlosc& portions);

// The number the box shows once the cook leaves it, so that the page is always rendered at
// the number on screen: a number above 1000 becomes 1000; one that chooses nothing (0 or
// below, the page as written) becomes the recipe's own number; a text that is no number
// becomes 1, as PortionsBoxValue reads it.
long long SettledPortionsBoxValue(std::string_view boxText, const TIlosc& porcje);

// Stores TIlosc::Whole(value) as docelowa (a negative value or one above kMaxWhole leaves
// zero) and zero when it is the same number as porcje.
void ApplyChosenPortions(TPrzepis& recipe, long long value);

} // namespace solvarin
