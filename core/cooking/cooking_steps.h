#pragma once
// The steps of cooking mode: a recipe's description cut into what a cook reads at once.

#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"

namespace solvarin {

// A paragraph longer than this many words is cut at its sentence ends.
inline constexpr std::size_t kStepWords = 60;

// The steps of a description text D: D without its embedded ingredient block, one step per
// non-blank line (outer white space trimmed); a line of more than kStepWords words is cut at
// sentence ends (".", "!" or "?" before a space and a capital or a digit) into runs of whole
// sentences of at most kStepWords words each, a longer single sentence staying whole.
std::vector<std::string> SplitSteps(std::string_view description);

// The steps of the recipe's description.
std::vector<std::string> RecipeSteps(const TPrzepis& recipe);

} // namespace solvarin
