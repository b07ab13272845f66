#pragma once
// What a household cannot eat: recipes holding an allergen, or not suiting a diet, left out.

#include <cstdint>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/nutrition_table.h"
#include "core/nutrition/portion_nutrition.h"

namespace solvarin {

// What the table says of a recipe's lines whatever their amounts. A recipe is vouched for only
// when it has lines and the table knows every one of them.
struct FoodFacts {
    uint16_t allergens = 0; // bit per Allergen, of the lines the table knows
    uint8_t diets = 0;      // bit per Diet suited; none unless vouched for
    bool vouched = false;
};

// What one line's row says, small enough to keep per name.
struct LineFacts {
    uint16_t allergens = 0;
    bool known = false, meat = false, animal = false, lactose = false;
};

// The facts of a line by its row; null for a line the table does not know.
LineFacts LineFactsOf(const NutritionRow* row);

// Gathers the facts line by line, for callers that look the rows up their own way.
class FoodFactsBuilder {
public:
    // One line.
    void Add(const LineFacts& line) {
        ++lines_;
        line_.allergens |= line.allergens;
        unknown_ |= !line.known;
        line_.meat |= line.meat;
        line_.animal |= line.animal;
        line_.lactose |= line.lactose;
    }
    // The facts of the lines added so far.
    FoodFacts Facts() const;

private:
    std::size_t lines_ = 0;
    bool unknown_ = false;
    LineFacts line_; // the lines' facts together
};

// The facts of a recipe's lines; a recipe whose ingredients are a "$$" block has no lines and
// is vouched for by nothing.
FoodFacts FoodFactsOf(const TPrzepis& recipe, const NutritionTable& table);

// The diets among `diets` bits, in the order the page names them.
std::vector<Diet> DietsIn(uint8_t diets);

// Invariant: only the bits of the fourteen allergens and of the four diets are set.
struct FoodRestrictions {
    uint16_t avoided = 0; // bit per Allergen left out
    uint8_t diets = 0;    // bit per Diet every recipe must suit

    // Leaves out the recipes holding the allergen.
    void Avoid(Allergen allergen) { avoided |= uint16_t(1u << static_cast<unsigned>(allergen)); }
    // Keeps only the recipes suiting the diet.
    void Require(Diet diet) { diets |= uint8_t(1u << static_cast<unsigned>(diet)); }
    // True when nothing is left out.
    bool None() const { return avoided == 0 && diets == 0; }
    // From a stored number of allergen bits; bits beyond the fourteen are dropped.
    static FoodRestrictions AvoidingBits(unsigned bits);
    friend bool operator==(const FoodRestrictions&, const FoodRestrictions&) = default;
};

// Whether the recipe may be served: always when nothing is left out; otherwise only a recipe
// the table vouches for (`table` null vouches for none), holding none of the avoided allergens
// and suiting every required diet. A line the table does not know may hold anything, so it
// leaves its recipe out.
bool Allows(const FoodRestrictions& restrictions, const TPrzepis& recipe,
            const NutritionTable* table);
// The same for a recipe's facts already gathered.
bool Allows(const FoodRestrictions& restrictions, const FoodFacts& facts);

} // namespace solvarin
