#include "core/nutrition/food_restrictions.h"

namespace solvarin {

namespace {

constexpr unsigned kAllAllergens = (1u << kAllergenCount) - 1;

bool Has(uint16_t bits, Allergen allergen) {
    return (bits >> static_cast<unsigned>(allergen)) & 1u;
}

} // namespace

FoodFacts FoodFactsOf(const TPrzepis& recipe, const NutritionTable& table) {
    FoodFacts facts;
    bool known = true, meat = false, animal = false, lactose = false;
    for (const TSkladnik& line : recipe.skladniki) {
        const NutritionRow* row = table.Find(line.nazwa);
        if (row == nullptr) {
            known = false;
            continue;
        }
        facts.allergens |= row->allergens;
        meat |= row->meat;
        animal |= row->animal;
        lactose |= row->lactose;
    }
    facts.vouched = known && !recipe.skladniki.empty();
    if (!facts.vouched)
        return facts;
    const bool suits[kDietCount] = {!meat, !meat && !animal,
                                    !Has(facts.allergens, Allergen::Gluten), !lactose};
    for (std::size_t i = 0; i < kDietCount; ++i)
        if (suits[i])
            facts.diets |= uint8_t(1u << i);
    return facts;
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
    if (table == nullptr)
        return false;
    const FoodFacts facts = FoodFactsOf(recipe, *table);
    return facts.vouched && (facts.allergens & restrictions.avoided) == 0 &&
           (facts.diets & restrictions.diets) == restrictions.diets;
}

} // namespace solvarin
