#pragma once
// A portion's nutrition worked out from a recipe's ingredient lines and the nutrition table.

#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/nutrition_table.h"

namespace solvarin {

// The diets a recipe may suit, in the order the page names them.
enum class Diet { Vegetarian, Vegan, GlutenFree, LactoseFree };
inline constexpr std::size_t kDietCount = 4;

// What one portion holds. Invariant: `counted` + missing.size() is the number of lines.
struct PortionNutrition {
    NutrientValues values{};          // per portion, unrounded
    std::size_t counted = 0;          // lines turned into grams
    std::vector<std::string> missing; // "nazwa uwagi" of each line not counted (Windows-1250)
    std::vector<Allergen> allergens;  // of every line the table knows, in the fixed order
    std::vector<Diet> diets;          // suited: every line known to the table and none against
};

// Grams of a line's amount as it stands on the page that are eaten: the edible and kept
// shares applied, or instead `eatenShare` percent when it is 0 or more (the share a recipe
// gives its line). A negative number when the table cannot weigh it (no amount, no row, a unit
// the row does not weigh).
double LineGrams(const TSkladnik& line, const TIlosc& factor, const NutritionTable& table,
                 int eatenShare = -1);

// The nutrition of one of the portions the page shows (docelowa when chosen, else porcje, a
// recipe without portions counting as one), from the amounts rescaled as on the page, each
// line's eaten share the table gives for the recipe's title applied. A recipe
// whose ingredients are a "$$" block has no lines: nothing counted, nothing missing.
PortionNutrition ComputePortion(const TPrzepis& recipe, const NutritionTable& table);

// True when a recipe's own kcal figure differs from the computed one by more than a quarter of
// the computed; false without a stated figure or without a counted line.
bool StatedKcalDiffers(const TPrzepis& recipe, const PortionNutrition& computed);

// The Polish name of a diet (Windows-1250): "wegetariańskie", "wegańskie" ...
std::string_view DietName(Diet diet);

} // namespace solvarin
