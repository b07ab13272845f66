/*
 * Checks how a recipe is passed or left out by the allergens to avoid and the diets to keep.
 * Helpers build a recipe from ingredient names and a set of restrictions, and Allows judges the
 * two against the small fixture table. The rule is one-sided: once something is left out, a line
 * without a row, a recipe without lines or a null table all refuse the recipe. The closing tests
 * cover the bit forms, where allergens found are reported even when diets cannot be claimed.
 */
#include "core/nutrition/food_restrictions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/nutrition/fixture_table.h"

namespace solvarin {
namespace {

// Fills just the first field of each line, the name, and leaves the rest empty, since the outcomes
// here turn on which rows the names find.
TPrzepis Of(const std::vector<const char*>& names) {
    TPrzepis r;
    r.tytul = "Przepis";
    for (const char* n : names)
        r.skladniki.push_back({n, {}, {}, {}});
    return r;
}

// To ask for a diet alone, pass an empty first list, as in Avoiding({}, {Diet::Vegan}).
FoodRestrictions Avoiding(std::initializer_list<Allergen> allergens,
                          std::initializer_list<Diet> diets = {}) {
    FoodRestrictions r;
    for (Allergen a : allergens)
        r.Avoid(a);
    for (Diet d : diets)
        r.Require(d);
    return r;
}

struct AllowsCase {
    // Used as the test's name suffix, so GoogleTest needs it unique and made of letters, digits
    // and underscores.
    const char* behaviour;
    FoodRestrictions restrictions;
    std::vector<const char*> lines;
    bool allowed;
};

class AllowedRecipe : public testing::TestWithParam<AllowsCase> {};

TEST_P(AllowedRecipe, ByTheTablesWordOnEveryLine) {
    const NutritionTable t = test::FixtureTable();
    EXPECT_EQ(Allows(GetParam().restrictions, Of(GetParam().lines), &t), GetParam().allowed);
}

// "kapusta" has no row in the fixture table and stands for the unknown line. The diet cases draw
// on more than the diet column: "maka" has that column empty, yet its gluten allergen is enough to
// fail GlutenFree.
INSTANTIATE_TEST_SUITE_P(
    Restrictions, AllowedRecipe,
    testing::Values(
        AllowsCase{"nothing_left_out_allows_an_unknown_line", {}, {"kapusta"}, true},
        AllowsCase{"nothing_left_out_allows_a_recipe_without_lines", {}, {}, true},
        AllowsCase{"an_avoided_allergen_leaves_the_recipe_out",
                   Avoiding({Allergen::Gluten}),
                   {"maka", "sol"},
                   false},
        AllowsCase{"the_name_in_other_letter_case_is_the_same_ingredient",
                   Avoiding({Allergen::Gluten}),
                   {"sol", "MAKA"},
                   false},
        AllowsCase{
            "another_allergen_keeps_the_recipe", Avoiding({Allergen::Eggs}), {"maka", "sol"}, true},
        AllowsCase{"any_of_several_avoided_allergens_leaves_it_out",
                   Avoiding({Allergen::Milk, Allergen::Eggs}),
                   {"maka", "jajko"},
                   false},
        AllowsCase{"an_unknown_line_may_hold_the_allergen",
                   Avoiding({Allergen::Eggs}),
                   {"maka", "kapusta"},
                   false},
        AllowsCase{"a_recipe_without_lines_is_vouched_for_by_nothing",
                   Avoiding({Allergen::Eggs}),
                   {},
                   false},
        AllowsCase{"vegetarian_keeps_eggs_and_milk",
                   Avoiding({}, {Diet::Vegetarian}),
                   {"jajko", "mleko"},
                   true},
        AllowsCase{"vegetarian_leaves_out_meat",
                   Avoiding({}, {Diet::Vegetarian}),
                   {"ziemniaki", "boczek"},
                   false},
        AllowsCase{"vegan_leaves_out_eggs", Avoiding({}, {Diet::Vegan}), {"maka", "jajko"}, false},
        AllowsCase{"vegan_keeps_flour_and_oil",
                   Avoiding({}, {Diet::Vegan}),
                   {"maka", "olej", "sol"},
                   true},
        AllowsCase{
            "gluten_free_leaves_out_flour", Avoiding({}, {Diet::GlutenFree}), {"maka"}, false},
        AllowsCase{"lactose_free_leaves_out_milk",
                   Avoiding({}, {Diet::LactoseFree}),
                   {"jajko", "mleko"},
                   false},
        AllowsCase{"lactose_free_keeps_eggs", Avoiding({}, {Diet::LactoseFree}), {"jajko"}, true},
        AllowsCase{"a_diet_is_not_claimed_with_an_unknown_line",
                   Avoiding({}, {Diet::Vegan}),
                   {"olej", "kapusta"},
                   false},
        AllowsCase{"diet_and_allergen_both_hold",
                   Avoiding({Allergen::Eggs}, {Diet::Vegetarian}),
                   {"mleko", "ziemniaki"},
                   true},
        AllowsCase{"diet_held_but_allergen_present",
                   Avoiding({Allergen::Eggs}, {Diet::Vegetarian}),
                   {"jajko", "ziemniaki"},
                   false}),
    [](const testing::TestParamInfo<AllowsCase>& info) { return info.param.behaviour; });

// "sol" has a row with no allergens or diet marks, so the refusals come from the null table and
// not from the ingredient. With nothing left out the answer is true even without a table.
TEST(FoodRestrictions, NoTableVouchesForNoRecipeOnceSomethingIsLeftOut) {
    EXPECT_FALSE(Allows(Avoiding({Allergen::Eggs}), Of({"sol"}), nullptr));
    EXPECT_FALSE(Allows(Avoiding({}, {Diet::Vegan}), Of({"sol"}), nullptr));
    EXPECT_TRUE(Allows({}, Of({"sol"}), nullptr));
}

TEST(FoodRestrictions, StoredBitsKeepOnlyTheFourteenAllergens) {
    // Allergen bits run from 0 to 13, so bit 14 is the first to be dropped and bit 31 the last of
    // a 32-bit value. What stays is 1 and 4, bits 0 and 2, equal to avoiding Gluten and Eggs.
    const FoodRestrictions r = FoodRestrictions::AvoidingBits((1u << 14) | (1u << 31) | 1u | 4u);
    EXPECT_EQ(r, Avoiding({Allergen::Gluten, Allergen::Eggs}));
    EXPECT_TRUE(FoodRestrictions::AvoidingBits(1u << 20).None());
}

TEST(FoodFacts, TheAllergensOfKnownLinesAndDietsOnlyWhenVouched) {
    const NutritionTable t = test::FixtureTable();
    const FoodFacts known = FoodFactsOf(Of({"maka", "mleko"}), t);
    EXPECT_TRUE(known.vouched);
    EXPECT_EQ(known.allergens,
              (1u << unsigned(Allergen::Gluten)) | (1u << unsigned(Allergen::Milk)));
    // Flour's gluten rules out GlutenFree; milk, marked as animal and with lactose, rules out
    // Vegan and LactoseFree. Vegetarian is what remains.
    EXPECT_EQ(DietsIn(known.diets), std::vector<Diet>{Diet::Vegetarian});
    // One unknown line withdraws all diets, because it might break any of them, while the gluten
    // found in "maka" is still reported.
    const FoodFacts partly = FoodFactsOf(Of({"maka", "kapusta"}), t);
    EXPECT_FALSE(partly.vouched);
    EXPECT_EQ(partly.allergens, 1u << unsigned(Allergen::Gluten));
    EXPECT_EQ(partly.diets, 0u);
}

} // namespace
} // namespace solvarin
