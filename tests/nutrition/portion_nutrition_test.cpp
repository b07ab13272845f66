/*
 * Checks the way from a recipe's ingredient lines to the figures for one portion. LineGrams turns
 * a single line into grams as eaten, and ComputePortion combines such lines into nutrient values,
 * allergens, diets and a list of what it could not count. StatedKcalDiffers then compares that
 * result with the calories written in the recipe. Line and Recipe build the inputs from short
 * strings, and the weights and figures come from FixtureTable(), so a change to that table changes
 * the expected numbers here.
 */
#include "core/nutrition/portion_nutrition.h"

#include <gtest/gtest.h>

#include "tests/nutrition/fixture_table.h"

namespace solvarin {
namespace {

// Takes its arguments in the order a cook writes them, while TSkladnik starts with the name. An
// empty amount stands for a line without a quantity, such as salt to taste.
TSkladnik Line(const char* amount, const char* unit, const char* name, const char* remark = "") {
    return TSkladnik{name, ParseIlosc(amount), unit, remark};
}

struct GramsCase {
    const char* behaviour;
    TSkladnik line;
    // The comparison allows only 1e-9, so an uncounted line has to give -1 itself and not just
    // some negative number.
    double grams; // negative: not counted
};

class LineGramsOf : public testing::TestWithParam<GramsCase> {};

TEST_P(LineGramsOf, WeighsTheLineAsEaten) {
    const NutritionTable t = test::FixtureTable();
    EXPECT_NEAR(LineGrams(GetParam().line, ParseIlosc("1"), t), GetParam().grams, 1e-9);
}

// Potatoes keep 80%, whether weighed (1 kg gives 800 g) or counted (2 pieces of 100 g give 160 g).
// Milk weighs 1.03 g per ml, so a 250 ml glass is 257.5 g. Flour has a glass of its own at 140 g,
// so half of one is 70 g without any density. The oil's remark keeps 20% of the litre's 900 g,
// which leaves 180 g. Flour has neither a piece weight nor a density, so those two lines cannot be
// weighed.
INSTANTIATE_TEST_SUITE_P(
    Units, LineGramsOf,
    testing::Values(
        GramsCase{"grams_as_written", Line("250", "g", "maka"), 250},
        GramsCase{"dag_are_ten_grams", Line("3", "dag", "maka"), 30},
        GramsCase{"kg_of_potatoes_lose_their_peel", Line("1", "kg", "ziemniaki"), 800},
        GramsCase{"a_fraction_of_a_unit_of_its_own", Line("1/2", "szklanka", "maka"), 70},
        GramsCase{"a_piece_weighs_its_unit", Line("3", "szt.", "jajko"), 150},
        GramsCase{"a_piece_of_potato_loses_its_peel_too", Line("2", "szt.", "ziemniaki"), 160},
        GramsCase{"ml_through_the_density", Line("200", "ml", "mleko"), 206},
        GramsCase{"a_litre_through_the_density", Line("1 1/2", "l", "mleko"), 1545},
        GramsCase{"a_volume_unit_through_its_ml_and_the_density", Line("1", "szklanka", "mleko"),
                  257.5},
        GramsCase{"a_unit_of_its_own_before_the_density",
                  Line("2",
                       "\xB3y\xBF"
                       "ka",
                       "olej"),
                  28},
        GramsCase{"a_unit_of_any_entry", Line("2", "szczypta", "sol"), 1},
        GramsCase{"the_kept_share_after_the_edible_one", Line("1", "kg", "kosci"), 100},
        GramsCase{"a_remark_sets_the_kept_share",
                  Line("1", "l", "olej",
                       "do sma\xBF"
                       "enia"),
                  180},
        GramsCase{"no_amount_is_not_counted", Line("", "", "sol", "do smaku"), -1},
        GramsCase{"an_unknown_name_is_not_counted", Line("1", "kg", "tofu"), -1},
        GramsCase{"a_unit_the_row_cannot_weigh", Line("1", "szt.", "maka"), -1},
        GramsCase{"no_density_no_volume", Line("1", "ml", "maka"), -1}),
    [](const auto& info) { return std::string(info.param.behaviour); });

// The title is one for which the tests expect no line share of its own; a test that wants such a
// share changes the title afterwards. An empty porcje gives a recipe without a portion count.
TPrzepis Recipe(const char* porcje, std::vector<TSkladnik> lines) {
    TPrzepis r;
    r.tytul = "Test";
    r.porcje = ParseIlosc(porcje);
    r.skladniki = std::move(lines);
    return r;
}

double Kcal(const PortionNutrition& p) {
    return p.values[static_cast<int>(Nutrient::Energy)];
}

// The whole is 1780 kcal, and a quarter of it is 445.
TEST(ComputePortion, OnePortionOfTheWholeAtAnyChosenPortions) {
    const NutritionTable t = test::FixtureTable();
    // 500 g flour (1500 kcal) and 4 eggs of 50 g (280 kcal) for 4 portions.
    TPrzepis r = Recipe("4", {Line("50", "dag", "maka"), Line("4", "szt.", "jajko")});
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 445, 1e-9);
    // docelowa is the chosen number of portions. It must not reach the result: the total is
    // divided by the recipe's own 4, so 7 or 1 chosen portions still give 445.
    r.docelowa = ParseIlosc("7");
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 445, 1e-9);
    r.docelowa = ParseIlosc("1");
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 445, 1e-9);
    // Flour brings 50 g of protein and the eggs 24 g, and 74 / 4 is 18.5.
    EXPECT_NEAR(ComputePortion(r, t).values[static_cast<int>(Nutrient::Protein)], 18.5, 1e-9);
}

// Without a portion count the total is divided by one, so 100 g of flour gives its full 300 kcal
// instead of a division by zero.
TEST(ComputePortion, ARecipeWithoutPortionsIsOnePortion) {
    const TPrzepis r = Recipe("", {Line("100", "g", "maka")});
    EXPECT_NEAR(Kcal(ComputePortion(r, test::FixtureTable())), 300, 1e-9);
}

TEST(ComputePortion, ARecipesOwnShareOfALineReplacesTheEdibleAndKeptOnes) {
    // 1 kg of potatoes, 80 kcal in 100 g: 640 kcal after peeling, 80 at the recipe's 10%.
    TPrzepis r = Recipe("1", {Line("1", "kg", "maka"), Line("1", "kg", "ziemniaki")});
    const NutritionTable t = test::FixtureTable();
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 3000 + 640, 1e-9);
    r.tytul = "Barszcz";
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 3000 + 80, 1e-9);
    std::swap(r.skladniki[0], r.skladniki[1]); // the share is of the second line only
    EXPECT_NEAR(Kcal(ComputePortion(r, t)), 3000 + 640, 1e-9);
}

// Three reasons for not counting appear here: no amount, an unknown name, and a unit the row
// cannot weigh. The entries keep the order of the lines and consist of the name and any remark,
// without amount or unit.
TEST(ComputePortion, NamesEveryLineItCouldNotCount) {
    const TPrzepis r = Recipe("2", {Line("100", "g", "maka"), Line("", "", "sol", "do smaku"),
                                    Line("1", "szt.", "tofu"), Line("1", "szt.", "maka")});
    const PortionNutrition p = ComputePortion(r, test::FixtureTable());
    EXPECT_EQ(p.counted, 1u);
    EXPECT_EQ(p.missing, (std::vector<std::string>{"sol do smaku", "tofu", "maka"}));
}

// The flour has no amount and adds no weight, yet its gluten must be reported. The two egg lines
// give one entry, and the order is that of the label, not that of the lines, which begin with
// milk.
TEST(ComputePortion, AllergensOfEveryKnownLineInTheLabelsOrder) {
    const TPrzepis r = Recipe("1", {Line("1", "l", "mleko"), Line("", "", "maka", "do smaku"),
                                    Line("2", "szt.", "jajko"), Line("1", "szt.", "jajko")});
    EXPECT_EQ(ComputePortion(r, test::FixtureTable()).allergens,
              (std::vector<Allergen>{Allergen::Gluten, Allergen::Eggs, Allergen::Milk}));
}

struct DietCase {
    const char* behaviour;
    std::vector<TSkladnik> lines;
    std::vector<Diet> diets;
};

class DietsOf : public testing::TestWithParam<DietCase> {};

// The vectors are compared element by element, so the order in which the diets are listed is part
// of the expectation.
TEST_P(DietsOf, FollowFromEveryLine) {
    EXPECT_EQ(ComputePortion(Recipe("2", GetParam().lines), test::FixtureTable()).diets,
              GetParam().diets);
}

using enum Diet;
// A diet is claimed only when the known lines all allow it. Bacon to taste has no weight but still
// rules out both meatless diets, and one unknown name withdraws every claim, since nothing is
// known about what it contains. A recipe without lines claims nothing either, although no line
// speaks against a diet.
INSTANTIATE_TEST_SUITE_P(
    Lines, DietsOf,
    testing::Values(DietCase{"plants_only_suit_all_but_gluten",
                             {Line("1", "kg", "ziemniaki"), Line("100", "g", "maka")},
                             {Vegetarian, Vegan, LactoseFree}},
                    DietCase{"eggs_are_vegetarian_not_vegan",
                             {Line("1", "kg", "ziemniaki"), Line("2", "szt.", "jajko")},
                             {Vegetarian, GlutenFree, LactoseFree}},
                    DietCase{
                        "milk_has_lactose", {Line("1", "l", "mleko")}, {Vegetarian, GlutenFree}},
                    DietCase{"meat_even_to_taste_is_no_vegetarian_dish",
                             {Line("1", "kg", "ziemniaki"), Line("", "", "boczek", "do smaku")},
                             {GlutenFree, LactoseFree}},
                    DietCase{"an_unknown_ingredient_claims_no_diet",
                             {Line("1", "kg", "ziemniaki"), Line("1", "kg", "tofu")},
                             {}},
                    DietCase{"no_lines_claim_no_diet", {}, {}}),
    [](const auto& info) { return std::string(info.param.behaviour); });

struct StatedCase {
    const char* behaviour;
    int32_t stated;
    bool differs;
};

class StatedAgainstComputed : public testing::TestWithParam<StatedCase> {};

// The quarter is taken of the computed figure: 100 of 400 kcal, so 300 and 500 still agree while
// 299 and 501 do not. Measured against the stated figure, 300 would already be a third off. A
// stated 0 means that the recipe gives no calories.
TEST_P(StatedAgainstComputed, DiffersByMoreThanAQuarter) {
    // 400 kcal computed a portion.
    TPrzepis r = Recipe("3", {Line("400", "g", "maka")});
    r.kalorie = GetParam().stated;
    EXPECT_EQ(StatedKcalDiffers(r, ComputePortion(r, test::FixtureTable())), GetParam().differs);
}

INSTANTIATE_TEST_SUITE_P(Figures, StatedAgainstComputed,
                         testing::Values(StatedCase{"none_stated", 0, false},
                                         StatedCase{"equal", 400, false},
                                         StatedCase{"a_quarter_over", 500, false},
                                         StatedCase{"over_a_quarter_over", 501, true},
                                         StatedCase{"a_quarter_under", 300, false},
                                         StatedCase{"over_a_quarter_under", 299, true}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// With no line counted there is no computed figure to compare with, so the stated 100 kcal must
// not be reported as wrong.
TEST(StatedKcalDiffers, NothingCountedIsNoFinding) {
    TPrzepis r = Recipe("1", {Line("", "", "sol", "do smaku")});
    r.kalorie = 100;
    EXPECT_FALSE(StatedKcalDiffers(r, ComputePortion(r, test::FixtureTable())));
}

} // namespace
} // namespace solvarin
