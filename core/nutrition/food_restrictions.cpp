/*
 * Reduces a recipe's ingredient lines to allergen and diet bits and compares them with what a
 * household avoids or requires. Each line's table row becomes a few flags, the builder merges
 * them, and bit masks set the result against the restrictions. One unknown line is enough to
 * withdraw the vouching and with it every diet.
 */
#include "core/nutrition/food_restrictions.h"

namespace solvarin {

namespace {

// Fourteen allergens give 0x3FFF.
constexpr unsigned kAllAllergens = (1u << kAllergenCount) - 1;

bool Has(uint16_t bits, Allergen allergen) {
    return (bits >> static_cast<unsigned>(allergen)) & 1u;
}

} // namespace

LineFacts LineFactsOf(const NutritionRow* row) {
    if (row == nullptr)
        return {};
    return {row->allergens, true, row->meat, row->animal, row->lactose};
}

FoodFacts FoodFactsBuilder::Facts() const {
    FoodFacts facts;
    facts.allergens = line_.allergens;
    facts.vouched = !unknown_ && lines_ != 0;
    if (!facts.vouched)
        return facts;
    // Must follow the order of Diet's values, since the index becomes the bit. The second entry
    // tests animal as well as meat because a row flags the two separately.
    const bool suits[kDietCount] = {!line_.meat, !line_.meat && !line_.animal,
                                    !Has(line_.allergens, Allergen::Gluten), !line_.lactose};
    for (std::size_t i = 0; i < kDietCount; ++i)
        if (suits[i])
            facts.diets |= uint8_t(1u << i);
    return facts;
}

FoodFacts FoodFactsOf(const TPrzepis& recipe, const NutritionTable& table) {
    FoodFactsBuilder builder;
    for (const TSkladnik& line : recipe.skladniki)
        builder.Add(LineFactsOf(table.Find(line.nazwa)));
    return builder.Facts();
}

std::vector<Diet> DietsIn(uint8_t diets) {
    std::vector<Diet> out;
    for (std::size_t i = 0; i < kDietCount; ++i)
        if ((diets >> i) & 1u)
            out.push_back(static_cast<Diet>(i));
    return out;
}

FoodRestrictions FoodRestrictions::AvoidingBits(unsigned bits) {
    FoodRestrictions r;
    r.avoided = static_cast<uint16_t>(bits & kAllAllergens);
    return r;
}

bool Allows(const FoodRestrictions& restrictions, const TPrzepis& recipe,
            const NutritionTable* table) {
    if (restrictions.None())
        return true;
    // Tested after None(), so a null table blocks recipes only when something is restricted.
    if (table == nullptr)
        return false;
    return Allows(restrictions, FoodFactsOf(recipe, *table));
}

bool Allows(const FoodRestrictions& restrictions, const FoodFacts& facts) {
    if (restrictions.None())
        return true;
    // Required diets 0b0101 against suited 0b0001 leave 0b0001, which differs, so the recipe is
    // left out.
    return facts.vouched && (facts.allergens & restrictions.avoided) == 0 &&
           (facts.diets & restrictions.diets) == restrictions.diets;
}

} // namespace solvarin
