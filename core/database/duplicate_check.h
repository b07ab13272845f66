#pragma once
// Recipes of a collection that are one dish told twice.

#include <cstddef>
#include <vector>

#include "core/model/model.h"

namespace solvarin {

// A later recipe that repeats an earlier one.
struct DuplicateRecipe {
    std::size_t earlier = 0; // index into the recipes
    std::size_t later = 0;
    std::size_t sameAmounts = 0; // lines of the same name, unit and amount per portion
    std::size_t lines = 0;       // lines with an amount in the longer of the two
};

// Pairs (earlier < later, in order of `later`, then `earlier`) whose lines with an amount name
// the same set of ingredients, that share a category, and of whose lines at least a third give
// the same amount per portion in the same unit; each later recipe against the first 32 of its
// ingredients only, and reported with the first it repeats. Recipes without such lines are
// never duplicates.
std::vector<DuplicateRecipe> FindDuplicateRecipes(const std::vector<TPrzepis>& recipes);

} // namespace solvarin
