#pragma once
// How a portion's nutrition is written: rounded as food labels are, and as a page block.

#include <string>
#include <string_view>

#include "core/nutrition/portion_nutrition.h"

namespace solvarin {

// The label name of a nutrient (Windows-1250): "warto\u015B\u0107 energetyczna", "t\u0142uszcz" ...
std::string_view NutrientName(Nutrient nutrient);
// Its unit: "kcal" or "g".
std::string_view NutrientUnit(Nutrient nutrient);

// The value rounded as labels are, with a decimal comma: energy to whole kcal; fat,
// carbohydrates, sugars, fibre and protein to whole grams from 10 g, one decimal below, "<0,5"
// for 0.5 g or less (but "0" for none); saturated fat likewise with "<0,1" at 0.1 g; salt to one
// decimal from 1 g, two below, "<0,01" at 0.0125 g.
std::string LabelValue(Nutrient nutrient, double value);

// The page block (Windows-1250 HTML, no line breaks): "Wartość odżywcza porcji" with a row per
// nutrient, then the allergens, the diets and "bez: ..." naming the lines not counted. Empty
// when no line was counted.
std::string NutritionBlock(const PortionNutrition& portion);

} // namespace solvarin
