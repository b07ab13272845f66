#pragma once
// A side index of the collection for fast searches: upper-cased keys laid out contiguously.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// Invariant: describes the recipes of the collection it was built from, by position; it stays
// valid while no recipe is added, removed or has its searched fields changed (the search flag
// and the chosen portions may change). Ids stand for names equal under the ASCII rule.
class SearchIndex {
public:
    static constexpr int32_t kNoId = -1;

    // Indexes every recipe of the collection, in collection order.
    explicit SearchIndex(const TKolekcja& kolekcja);

    // Number of recipes indexed.
    std::size_t size() const { return kalorie_.size(); }

    // The ids of recipe i's cuisine and rating (empty values have an id too).
    int32_t CuisineId(std::size_t i) const { return cuisine_[i]; }
    int32_t RatingId(std::size_t i) const { return rating_[i]; }
    // The ids of recipe i's ingredient line names and category names, in recipe order.
    std::basic_string_view<int32_t> LineIds(std::size_t i) const {
        return Ids(lines_, lineBegin_, i);
    }
    std::basic_string_view<int32_t> CategoryIds(std::size_t i) const {
        return Ids(categories_, categoryBegin_, i);
    }
    // Recipe i's description entries each followed by CR LF; filled only for recipes
    // without ingredient lines (the only ones whose description the search reads).
    std::string_view Description(std::size_t i) const {
        return Slice(descriptions_, descriptionBegin_, i);
    }
    int32_t Kalorie(std::size_t i) const { return kalorie_[i]; }
    TDateTime Czas(std::size_t i) const { return czas_[i]; }
    TDateTime Data(std::size_t i) const { return data_[i]; }
    bool HasPhoto(std::size_t i) const { return photo_[i] != 0; }

    // The id of a value equal to `name` under the ASCII rule, or kNoId when no recipe has one.
    int32_t FindCuisine(std::string_view name) const { return Find(cuisineIds_, name); }
    int32_t FindRating(std::string_view name) const { return Find(ratingIds_, name); }
    int32_t FindIngredient(std::string_view name) const { return Find(ingredientIds_, name); }
    int32_t FindCategory(std::string_view name) const { return Find(categoryIds_, name); }
    // How many distinct ingredient and category ids there are (ids run from 0).
    std::size_t IngredientIdCount() const { return ingredientIds_.size(); }
    std::size_t CategoryIdCount() const { return categoryIds_.size(); }

    // The positions of the recipes with a line named `id`, once per such line, ascending.
    std::basic_string_view<uint32_t> RecipesWithIngredient(int32_t id) const {
        return Ids(ingredientPostings_, ingredientPostingBegin_, static_cast<std::size_t>(id));
    }
    // The positions of the recipes with a category named `id`, once per such category.
    std::basic_string_view<uint32_t> RecipesWithCategory(int32_t id) const {
        return Ids(categoryPostings_, categoryPostingBegin_, static_cast<std::size_t>(id));
    }

    // For every recipe, whether its Cp1250Upper title contains `upperKey`: one pass over
    // all titles instead of one search per title.
    std::vector<char> TitlesContaining(std::string_view upperKey) const;

private:
    using IdMap = std::unordered_map<std::string, int32_t>;
    // Build-time shortcut: most names repeat a spelling already met, which needs no
    // upper-casing. Views point into the collection being indexed.
    using SpellingMap = std::unordered_map<std::string_view, int32_t>;

    static int32_t Intern(IdMap& ids, SpellingMap& spellings, std::string_view name);
    static int32_t Find(const IdMap& ids, std::string_view name);
    static std::string_view Slice(const std::string& text, const std::vector<uint32_t>& begin,
                                  std::size_t i) {
        return std::string_view(text).substr(begin[i], begin[i + 1] - begin[i]);
    }
    template <class Id>
    static std::basic_string_view<Id> Ids(const std::vector<Id>& ids,
                                          const std::vector<uint32_t>& begin, std::size_t i) {
        return {ids.data() + begin[i], begin[i + 1] - begin[i]};
    }

    std::string titles_;
    std::vector<uint32_t> titleBegin_;
    std::vector<int32_t> cuisine_, rating_;
    std::vector<int32_t> lines_, categories_;
    std::vector<uint32_t> lineBegin_, categoryBegin_;
    std::string descriptions_;
    std::vector<uint32_t> descriptionBegin_;
    std::vector<int32_t> kalorie_;
    std::vector<TDateTime> czas_, data_;
    std::vector<char> photo_;
    IdMap cuisineIds_, ratingIds_, ingredientIds_, categoryIds_;
    // The per-recipe id lists inverted: for a chosen name, only its recipes are visited.
    std::vector<uint32_t> ingredientPostings_, ingredientPostingBegin_;
    std::vector<uint32_t> categoryPostings_, categoryPostingBegin_;
};

} // namespace solvarin
