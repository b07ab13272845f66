#pragma once
// The category list and the recipe list as logic over the collection (sorting is the window's).

#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

inline constexpr std::string_view kLastSearchCaption = "[Ostatnie wyszukiwanie]";
inline constexpr std::string_view kOwnRecipesCaption = "[Moje przepisy]";
// Windows-1250, as every caption of the collection.
inline constexpr std::string_view kBookCaption = "[Wsp\xF3lna ksi\xB9\xBFka]";

// The picture numbers of the category list's kinds of entry, also the FillRecipeList modes.
inline constexpr int kCategoryPicture = 0;
inline constexpr int kLastSearchPicture = 1;
inline constexpr int kOwnRecipesPicture = 3; // 2 is the favourites entry
inline constexpr int kBookPicture = 4;

// One entry of the category list: picture 0 = a category, 1 = the last-search entry, 3 = the
// cook's own recipes, 4 = the joined book's recipes (2, the favourites entry, is the window's).
struct CategoryEntry {
    std::string caption;
    int picture = 0;
};

// One entry per category name (ASCII rule), spelled as first met in collection order,
// then the last-search entry, then the own-recipes entry when the collection has own recipes,
// then the book entry when a joined book has recipes. Unsorted.
std::vector<CategoryEntry> BuildCategoryList(const TKolekcja& kolekcja);

// Whether an entry's caption equals the name under the ASCII rule.
bool CategoryListed(const std::vector<CategoryEntry>& list, std::string_view name);

// The positions in kolekcja.przepisy of the recipes to list. Mode 0: the recipes with a
// category equal (ASCII rule) to `caption`; mode 3: the own recipes; mode 4: the book's
// recipes; any other mode: the recipes
// whose znaleziony is set. Collection order, each recipe once.
std::vector<std::size_t> FillRecipeList(const TKolekcja& kolekcja, int mode,
                                        std::string_view caption);

} // namespace solvarin
