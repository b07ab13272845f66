#include "search/search_index.h"

#include <limits>

#include "text/errors.h"
#include "text/text.h"

namespace solvarin {

namespace {

// Offsets are 32-bit to keep the index small; a collection beyond 4 GB of keys is refused.
uint32_t Offset(std::size_t size) {
    if (size > std::numeric_limits<uint32_t>::max())
        throw Error("Kolekcja jest zbyt duża do zindeksowania.");
    return static_cast<uint32_t>(size);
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
        titles_ += AsciiUpper(r.tytul);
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
}

std::vector<char> SearchIndex::TitlesContaining(std::string_view upperKey) const {
    std::vector<char> hits(size(), upperKey.empty() ? 1 : 0);
    if (upperKey.empty())
        return hits;
    const std::string_view all = titles_;
    std::size_t recipe = 0;
    for (std::size_t at = all.find(upperKey); at != std::string_view::npos;
         at = all.find(upperKey, at + 1)) {
        while (titleBegin_[recipe + 1] <= at)
            ++recipe;
        // An occurrence that runs into the next title is not inside this one.
        if (at + upperKey.size() <= titleBegin_[recipe + 1])
            hits[recipe] = 1;
    }
    return hits;
}

} // namespace solvarin
