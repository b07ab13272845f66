#include "core/search/search_index.h"

#include <limits>

#include "core/search/byte_search.h"

#include "core/text/errors.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Offsets are 32-bit to keep the index small; a collection beyond 4 GB of keys is refused.
uint32_t Offset(std::size_t size) {
    if (size > std::numeric_limits<uint32_t>::max())
        throw Error("Kolekcja jest zbyt duża do zindeksowania.");
    return static_cast<uint32_t>(size);
}

// postings[begin[id]..begin[id + 1]) := the recipes with `id` in their list, once per
// occurrence, ascending; a counting sort of the per-recipe lists `ids` by id.
void Invert(const std::vector<int32_t>& ids, const std::vector<uint32_t>& recipeBegin,
            std::size_t idCount, std::vector<uint32_t>& postings, std::vector<uint32_t>& begin) {
    begin.assign(idCount + 1, 0);
    for (int32_t id : ids)
        ++begin[static_cast<std::size_t>(id) + 1];
    for (std::size_t id = 0; id < idCount; ++id)
        begin[id + 1] += begin[id];
    std::vector<uint32_t> next(begin.begin(), begin.end() - 1);
    postings.resize(ids.size());
    for (std::size_t r = 0; r + 1 < recipeBegin.size(); ++r) {
        for (uint32_t k = recipeBegin[r]; k < recipeBegin[r + 1]; ++k)
            postings[next[static_cast<std::size_t>(ids[k])]++] = static_cast<uint32_t>(r);
    }
}

} // namespace

int32_t SearchIndex::Intern(IdMap& ids, SpellingMap& spellings, std::string_view name) {
    const auto known = spellings.find(name);
    if (known != spellings.end())
        return known->second;
    const auto it = ids.try_emplace(AsciiUpper(name), static_cast<int32_t>(ids.size())).first;
    spellings.emplace(name, it->second);
    return it->second;
}

int32_t SearchIndex::Find(const IdMap& ids, std::string_view name) {
    const auto it = ids.find(AsciiUpper(name));
    return it == ids.end() ? kNoId : it->second;
}

SearchIndex::SearchIndex(const TKolekcja& kolekcja) {
    const std::size_t n = kolekcja.przepisy.size();
    for (auto* begin : {&titleBegin_, &lineBegin_, &categoryBegin_, &descriptionBegin_}) {
        begin->reserve(n + 1);
        begin->push_back(0);
    }
    SpellingMap cuisines, ratings, ingredients, categories;
    for (const TPrzepis& r : kolekcja.przepisy) {
        titles_ += Cp1250Upper(r.tytul);
        titleBegin_.push_back(Offset(titles_.size()));
        cuisine_.push_back(Intern(cuisineIds_, cuisines, r.tervina));
        rating_.push_back(Intern(ratingIds_, ratings, r.ocena));
        for (const TSkladnik& line : r.skladniki)
            lines_.push_back(Intern(ingredientIds_, ingredients, line.nazwa));
        lineBegin_.push_back(Offset(lines_.size()));
        for (const TKategoria& kategoria : r.kategorie)
            categories_.push_back(Intern(categoryIds_, categories, kategoria.nazwa));
        categoryBegin_.push_back(Offset(categories_.size()));
        if (r.skladniki.empty()) {
            for (const std::string& piece : r.opis) {
                descriptions_ += piece;
                descriptions_ += "\r\n";
            }
        }
        descriptionBegin_.push_back(Offset(descriptions_.size()));
        kalorie_.push_back(r.kalorie);
        czas_.push_back(r.czas);
        data_.push_back(r.data);
        photo_.push_back(r.zdjecie.empty() ? 0 : 1);
    }
    Offset(n); // recipe positions are 32-bit too
    Invert(lines_, lineBegin_, ingredientIds_.size(), ingredientPostings_, ingredientPostingBegin_);
    Invert(categories_, categoryBegin_, categoryIds_.size(), categoryPostings_,
           categoryPostingBegin_);
}

std::vector<char> SearchIndex::TitlesContaining(std::string_view upperKey) const {
    std::vector<char> hits(size(), upperKey.empty() ? 1 : 0);
    if (upperKey.empty())
        return hits;
    const std::string_view all = titles_;
    std::size_t recipe = 0;
    for (std::size_t at = FindBytes(all, upperKey); at != std::string_view::npos;) {
        while (titleBegin_[recipe + 1] <= at)
            ++recipe;
        // An occurrence that runs into the next title is not inside this one; after a hit,
        // the rest of the title can only repeat it, so the search goes on at the next title.
        std::size_t from = at + 1;
        if (at + upperKey.size() <= titleBegin_[recipe + 1]) {
            hits[recipe] = 1;
            from = titleBegin_[recipe + 1];
        }
        at = FindBytes(all, upperKey, from);
    }
    return hits;
}

} // namespace solvarin
