#pragma once
// "Co ugotuję?": recipes ranked by how few of their ingredients the cook lacks.

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/food_restrictions.h"
#include "core/nutrition/nutrition_table.h"

namespace solvarin {

// The staples the ranking ignores unless the cook changes the list: sól, pieprz, woda,
// cukier, olej, ocet, mąka pszenna, przyprawy (Windows-1250).
std::vector<std::string> DefaultStaples();

// One ranked recipe: its position in the collection and the ingredients it lacks, in the
// order of its lines, each name once as the recipe writes it.
struct CookRank {
    std::size_t recipe = 0;
    std::vector<std::string> missing;
    friend bool operator==(const CookRank&, const CookRank&) = default;
};

// What someone in the house cannot eat, judged by `table` (see Allows); nothing by default.
struct CookLeaveOut {
    FoodRestrictions food;
    const NutritionTable* table = nullptr;
};

// Every recipe with ingredient lines that uses at least one ingredient of `have` (names
// compared under the ASCII rule, as the dictionary compares them), staples neither counted as
// used nor as missing, and that `leaveOut` allows; fewest missing first, then by title in
// Polish order, then by position.
std::vector<CookRank> RankByMissing(const TKolekcja& kolekcja, const std::vector<std::string>& have,
                                    const std::vector<std::string>& staples,
                                    const CookLeaveOut& leaveOut = {});

// The ranking as the recipe list shows it: when it holds recipes, exactly the ranked ones are
// marked as hits (znaleziony), as a search marks its hits; with none, every mark stays.
std::vector<CookRank> RankAndMarkHits(TKolekcja& kolekcja, const std::vector<std::string>& have,
                                      const std::vector<std::string>& staples,
                                      const CookLeaveOut& leaveOut = {});

// "brakuje 1: śmietana", "brakuje 2: śmietana, koperek", "niczego nie brakuje"
// (Windows-1250).
std::string MissingText(const CookRank& rank);

} // namespace solvarin
