/*
 * Multiplies docelowa by the inverse of porcje: written for 4 portions and shown for 6, the factor
 * is 6/4.
 */
#include "core/model/recipe_scaling.h"

namespace solvarin {

TIlosc ScalingFactor(const TPrzepis& recipe) {
    // Both are checked before Invert, as zero has no inverse.
    if (!recipe.porcje.IsZero() && !recipe.docelowa.IsZero()) {
        TIlosc inverted = recipe.porcje;
        inverted.Invert();
        TIlosc factor = recipe.docelowa;
        factor.Multiply(inverted);
        return factor;
    }
    return TIlosc::Whole(1);
}

} // namespace solvarin
