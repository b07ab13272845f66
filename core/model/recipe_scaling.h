#pragma once
// The factor a recipe's amounts are multiplied by to reach the portions it is shown for.

#include "core/model/collection.h"

namespace solvarin {

// docelowa / porcje when both read non-zero, else TIlosc::Whole(1). The recipe is unchanged.
TIlosc ScalingFactor(const TPrzepis& recipe);

} // namespace solvarin
