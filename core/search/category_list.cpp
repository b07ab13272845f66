#include "search/category_list.h"

#include <unordered_set>

#include "search/ascii_key.h"
#include "text/text.h"

namespace solvarin {

std::vector<CategoryEntry> BuildCategoryList(const TKolekcja& kolekcja) {
    std::vector<CategoryEntry> list;
    // Most occurrences repeat a spelling already met, so the exact spelling is tried first;
    // only a new spelling pays for upper-casing. Views point into the collection, which
    // outlives this call unchanged.
    std::unordered_set<std::string_view> spellingsSeen;
    std::unordered_set<std::string> keysSeen;
    for (const TPrzepis& przepis : kolekcja.przepisy) {
        for (const TKategoria& kategoria : przepis.kategorie) {
            if (!spellingsSeen.insert(kategoria.nazwa).second)
                continue;
            if (keysSeen.insert(AsciiUpper(kategoria.nazwa)).second)
                list.push_back({kategoria.nazwa, 0});
        }
    }
    list.push_back({std::string(kLastSearchCaption), 1});
    return list;
}

bool CategoryListed(const std::vector<CategoryEntry>& list, std::string_view name) {
    const std::string key = AsciiUpper(name);
    for (const CategoryEntry& entry : list) {
        if (EqualsUpperKey(entry.caption, key))
            return true;
    }
    return false;
}

namespace {

bool HasCategory(const TPrzepis& przepis, std::string_view upperCaption) {
    for (const TKategoria& kategoria : przepis.kategorie) {
        if (EqualsUpperKey(kategoria.nazwa, upperCaption))
            return true;
    }
    return false;
}

} // namespace

std::vector<const TPrzepis*> FillRecipeList(const TKolekcja& kolekcja, int mode,
                                            std::string_view caption) {
    std::vector<const TPrzepis*> recipes;
    const std::string key = AsciiUpper(caption);
    for (const TPrzepis& przepis : kolekcja.przepisy) {
        const bool listed = mode == 0 ? HasCategory(przepis, key) : przepis.znaleziony;
        if (listed)
            recipes.push_back(&przepis);
    }
    return recipes;
}

} // namespace solvarin
