#pragma once
// The category list and the recipe list as logic over the collection (sorting is the window's).

#include <string>
#include <string_view>
#include <vector>

#include "model/collection.h"

namespace solvarin {

inline constexpr std::string_view kLastSearchCaption = "[Ostatnie wyszukiwanie]";

// One entry of the category list: picture 0 = a category, 1 = the last-search entry.
struct CategoryEntry {
    std::string caption;
    int picture = 0;
};

// One entry per category name (ASCII rule), spelled as first met in collection order,
// then the last-search entry. Unsorted.
std::vector<CategoryEntry> BuildCategoryList(const TKolekcja& kolekcja);

// Whether an entry's caption equals the name under the ASCII rule.
bool CategoryListed(const std::vector<CategoryEntry>& list, std::string_view name);

// Mode 0: the recipes with a category equal (ASCII rule) to `caption`; any other mode: the
// recipes whose znaleziony is set. Collection order, each recipe once.
std::vector<const TPrzepis*> FillRecipeList(const TKolekcja& kolekcja, int mode,
                                            std::string_view caption);

} // namespace solvarin
