#pragma once
// Scaling a recipe by what is on hand: the amount a cook has of one ingredient line.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/collection.h"

namespace solvarin {

// An amount on hand and the unit dictionary key it is in.
struct HaveAmount {
    TIlosc amount;
    std::string unit;
};

// Reads "140 g", "14 dag", "1 1/2 szklanki" or "140" (then in the line's own unit); the unit
// may be the key or any form of a unit dictionary entry (Windows-1250). Throws Error with a
// Polish message when the amount does not read, is zero, or the unit is unknown.
HaveAmount ParseHaveAmount(std::string_view text, const TSkladnik& line, const TKolekcja& dicts);

// have ÷ need, `have` converted within its unit family to the line's unit ("14 dag" against
// "50 dag" and "140 g" against "50 dag" both give 7/25). Throws Error when the line has no
// quantity or the units do not convert.
TIlosc HaveFactor(const TSkladnik& line, const HaveAmount& have);

// Sets the chosen portions to porcje × HaveFactor exactly (zero when that equals porcje) and
// returns the factor. Throws Error when the recipe gives no portions or `line` is out of range;
// the recipe is unchanged then.
TIlosc ScaleByHave(TPrzepis& recipe, std::size_t line, const HaveAmount& have);

// The page's note, "<p>Przeliczono według składnika: 14 dag mąki pszennej.</p>" (Windows-1250).
std::string ScaledByNote(const TSkladnik& line, const HaveAmount& have, const TKolekcja& dicts);

} // namespace solvarin
