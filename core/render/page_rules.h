#pragma once
// The shared rules of the recipe page: rows, description and ingredient table (the scaling
// factor is the model's, included here for the page's callers).

#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"
#include "core/model/recipe_scaling.h"
#include "core/render/ingredient_cells.h"

namespace solvarin {

// The text without the table row (nearest "<tr" before, first "</tr>" after, the latter in any
// case) of the placeholder's first occurrence; unchanged when either end is missing.
std::string RemoveRow(std::string_view text, std::string_view placeholder);

// The description text D: every `opis` entry followed by CR LF.
std::string DescriptionOf(const TPrzepis& recipe);

// The text strictly between the first "$$:" of D and the first "$$" after it; empty otherwise.
std::string EmbeddedIngredientText(std::string_view description);

// D without its first "$$" ... "$$" block (both markers included); unchanged without one.
std::string DescriptionText(std::string_view description);

// The ingredient table, form A (one row per line, scaled) or form B (the embedded text),
// one text without line breaks; form A's amounts written as `measures` says.
std::string IngredientTable(const TPrzepis& recipe, const TIlosc& factor, const TKolekcja& dicts,
                            Measures measures = Measures::AsWritten);

// "A, B. " for categories A and B; empty without categories.
std::string CategoriesText(const TPrzepis& recipe);

} // namespace solvarin
