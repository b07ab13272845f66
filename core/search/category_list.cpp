/*
 * Builds the list of categories the user can pick from and, for a picked entry, the indexes of the
 * recipes it stands for. An entry's picture number doubles as the mode FillRecipeList chooses by,
 * so the two functions must agree on these constants. Category names are compared by their ASCII
 * upper-case form throughout, so letters outside ASCII still differ by case.
 */
#include "core/search/category_list.h"

#include <unordered_set>

#include "core/search/ascii_key.h"
#include "core/search/prefetch.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Gives WalkPrefetching the address of the category array, which the callbacks here read for each
// recipe.
const void* KategorieData(const TPrzepis& przepis) {
    return przepis.kategorie.data();
}

} // namespace

std::vector<CategoryEntry> BuildCategoryList(const TKolekcja& kolekcja) {
    std::vector<CategoryEntry> list;
    // Most occurrences repeat a spelling already met, so the exact spelling is tried first;
    // only a new spelling pays for upper-casing. Views point into the collection, which
    // outlives this call unchanged.
    std::unordered_set<std::string_view> spellingsSeen;
    std::unordered_set<std::string> keysSeen;
    WalkPrefetching(kolekcja.przepisy, KategorieData, [&](const TPrzepis& przepis) {
        for (const TKategoria& kategoria : przepis.kategorie) {
            if (!spellingsSeen.insert(kategoria.nazwa).second)
                continue;
            // The first spelling met becomes the caption. After "Zupy", a "zupy" is a new spelling
            // but gives the known key "ZUPY", so it adds no entry.
            if (keysSeen.insert(AsciiUpper(kategoria.nazwa)).second)
                list.push_back({kategoria.nazwa, 0});
        }
    });
    list.push_back({std::string(kLastSearchCaption), kLastSearchPicture});
    // Own recipes fill the half-open range from FirstOwnRecipe to FirstBookRecipe, and the book's
    // run from there to the end; an empty range gets no entry.
    if (kolekcja.FirstOwnRecipe() < kolekcja.FirstBookRecipe())
        list.push_back({std::string(kOwnRecipesCaption), kOwnRecipesPicture});
    if (kolekcja.FirstBookRecipe() < kolekcja.przepisy.size())
        list.push_back({std::string(kBookCaption), kBookPicture});
    return list;
}

// The fixed captions are compared too, so a name equal to one of them counts as listed.
bool CategoryListed(const std::vector<CategoryEntry>& list, std::string_view name) {
    const std::string key = AsciiUpper(name);
    for (const CategoryEntry& entry : list) {
        if (EqualsUpperKey(entry.caption, key))
            return true;
    }
    return false;
}

namespace {

// upperCaption must already be upper-cased, since a lower-case ASCII letter in it would never
// match.
bool HasCategory(const TPrzepis& przepis, std::string_view upperCaption) {
    for (const TKategoria& kategoria : przepis.kategorie) {
        if (EqualsUpperKey(kategoria.nazwa, upperCaption))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::size_t> FillRecipeList(const TKolekcja& kolekcja, int mode,
                                        std::string_view caption) {
    std::vector<std::size_t> recipes;
    const std::vector<TPrzepis>& all = kolekcja.przepisy;
    if (mode == kOwnRecipesPicture) {
        for (std::size_t i = kolekcja.FirstOwnRecipe(); i < kolekcja.FirstBookRecipe(); ++i)
            recipes.push_back(i);
        return recipes;
    }
    if (mode == kBookPicture) {
        for (std::size_t i = kolekcja.FirstBookRecipe(); i < all.size(); ++i)
            recipes.push_back(i);
        return recipes;
    }
    // Any mode not handled above or below lists the recipes marked znaleziony.
    if (mode != kCategoryPicture) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].znaleziony)
                recipes.push_back(i);
        }
        return recipes;
    }
    const std::string key = AsciiUpper(caption);
    const TPrzepis* first = all.data();
    WalkPrefetching(all, KategorieData, [&](const TPrzepis& przepis) {
        // The index comes from the element's address, so the walk must pass references into `all`,
        // not copies.
        if (HasCategory(przepis, key))
            recipes.push_back(static_cast<std::size_t>(&przepis - first));
    });
    return recipes;
}

} // namespace solvarin
