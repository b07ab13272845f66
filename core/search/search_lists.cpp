/*
 * Gathers the distinct ingredient, cuisine and rating names in one walk over the recipes, one
 * filter per list, and copies the category captions unfiltered.
 */
#include "core/search/search.h"

#include <unordered_set>

#include "core/text/text.h"

namespace solvarin {

namespace {

// Appends values in the order met, skipping empties and ASCII-rule repeats.
class FirstSpellingList {
public:
    explicit FirstSpellingList(std::vector<std::string>& out) : out_(out) { out_.clear(); }

    // The string must outlive this object unchanged, because a view of it is kept.
    void Offer(const std::string& value) {
        // An exact repeat stops here, before any upper-casing.
        if (value.empty() || !spellings_.insert(value).second)
            return;
        // "SOL" after "Sol" is a new spelling but gives the same key, so only "Sol" is listed.
        if (keys_.insert(AsciiUpper(value)).second)
            out_.push_back(value);
    }

private:
    std::vector<std::string>& out_;
    std::unordered_set<std::string_view> spellings_; // views into the collection
    std::unordered_set<std::string> keys_;
};

} // namespace

SearchLists BuildSearchLists(const TKolekcja& kolekcja,
                             const std::vector<std::string>& categoryCaptions) {
    SearchLists lists;
    FirstSpellingList ingredients(lists.ingredients);
    FirstSpellingList cuisines(lists.cuisines);
    FirstSpellingList ratings(lists.ratings);
    for (const TPrzepis& przepis : kolekcja.przepisy) {
        for (const TSkladnik& line : przepis.skladniki)
            ingredients.Offer(line.nazwa);
        cuisines.Offer(przepis.tervina);
        ratings.Offer(przepis.ocena);
    }
    lists.categories = categoryCaptions;
    return lists;
}

} // namespace solvarin
