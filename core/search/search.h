#pragma once
// The search: the dialog's value lists, the criteria and the run that marks the hits.

#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/food_restrictions.h"
#include "core/nutrition/nutrition_table.h"
#include "core/search/search_index.h"

namespace solvarin {

// The four value lists of the search dialog (first spelling met, ASCII rule, no empties;
// categories as given).
struct SearchLists {
    std::vector<std::string> ingredients;
    std::vector<std::string> categories;
    std::vector<std::string> cuisines;
    std::vector<std::string> ratings;
};

// Builds the lists; `categoryCaptions` is the category list in its shown order, without the
// last-search entry.
SearchLists BuildSearchLists(const TKolekcja& kolekcja,
                             const std::vector<std::string>& categoryCaptions);

enum class DateRelation { Przed, W, Po };

// What the dialog's controls say. Empty strings in `ingredients`/`categories` are pick lists
// with nothing chosen.
struct SearchCriteria {
    std::string name;                     // Edit1, given when not empty
    std::vector<std::string> ingredients; // ComboBox1..5
    bool allIngredients = false;          // Wszystkie1
    std::vector<std::string> categories;  // ComboBox7..9
    bool allCategories = false;           // Wszystkie2
    std::optional<std::string> cuisine;   // ComboBox11, given when an entry is chosen
    int timeBand = 0;                     // ComboBox14 index, 1..3 given
    int calorieBand = 0;                  // ComboBox13 index, 1..3 given
    std::optional<std::string> rating;    // ComboBox12 (hidden)
    bool photos = false;                  // Zdjecia (hidden)
    TDateTime entryDate = 0;              // JvDateEdit1 (hidden), given when not 0
    DateRelation dateRelation = DateRelation::Przed;
    bool replacePrevious = true; // CheckBox1
    // The name as typed holds a character Windows-1250 lacks: no recipe can match it, so the
    // run finds nothing rather than what the replacement would match.
    bool nameUnwritable = false;
    // The allergen left out and the diet asked for; given when either is. Judged by
    // `nutritionTable` (null: no recipe is vouched for, so none is a hit).
    FoodRestrictions food;
    const NutritionTable* nutritionTable = nullptr;
};

// Marks every recipe's znaleziony: replaced when replacePrevious, else hits are added.
// Returns the number of recipes whose flag is set afterwards. Builds a SearchIndex for the
// one run; callers that search repeatedly keep one and use the overload below.
std::size_t RunSearch(TKolekcja& kolekcja, const SearchCriteria& criteria);

// The same with an index built from this collection after loading (one of another size is
// ignored); a search over 200,000 recipes then takes a few milliseconds.
std::size_t RunSearch(TKolekcja& kolekcja, const SearchCriteria& criteria,
                      const SearchIndex& index);

} // namespace solvarin
