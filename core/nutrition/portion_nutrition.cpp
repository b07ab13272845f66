/*
 * Weighs a recipe's ingredient lines and turns the grams into one portion's nutrients, allergens
 * and diets. ComputePortion takes one scaling factor for the recipe, has LineGrams weigh each line
 * by it, and adds the line's share of the row's per-100 g values to a total for the whole dish. A
 * negative weight is how LineGrams reports that a line cannot be counted, and such a line goes to
 * the missing names instead. The total is divided by the portions once, after the last line.
 */
#include "core/nutrition/portion_nutrition.h"

#include <cmath>

#include "core/model/recipe_scaling.h"
#include "core/nutrition/food_restrictions.h"

namespace solvarin {

namespace {

// Indexed by the value of Diet, so the order must follow that enum. Each hex escape ends at the
// letter after it because that letter is no hex digit.
constexpr std::string_view kDietNames[kDietCount] = {"wegetaria\xF1skie", "wega\xF1skie",
                                                     "bezglutenowe", "bez laktozy"};

// Units that weigh by themselves, in grams.
struct WeightUnit {
    std::string_view name;
    double grams;
};
constexpr WeightUnit kWeights[] = {{"g", 1}, {"dag", 10}, {"kg", 1000}};

double WeightOf(std::string_view jednostka) {
    for (const WeightUnit& w : kWeights)
        if (w.name == jednostka)
            return w.grams;
    return 0;
}

// Grams in one of the unit for this row, as bought; 0 when the row cannot weigh it.
double UnitGrams(std::string_view jednostka, const NutritionRow& row, const NutritionTable& table) {
    // The row's own weight for the unit wins, then a volume by the row's density, and last the
    // weight that holds for any ingredient. With a density of 0.9, a unit of 250 ml gives 225 g.
    if (auto it = row.units.find(std::string(jednostka)); it != row.units.end())
        return it->second;
    if (auto density = row.units.find("ml"); density != row.units.end()) {
        if (jednostka == "ml")
            return density->second;
        if (jednostka == "l")
            return 1000 * density->second;
        if (const double ml = table.MillilitresIn(jednostka); ml > 0)
            return ml * density->second;
    }
    return table.GramsOfAnyIn(jednostka);
}

std::string MissingText(const TSkladnik& line) {
    return line.uwagi.empty() ? line.nazwa.str() : line.nazwa + " " + line.uwagi;
}

} // namespace

double LineGrams(const TSkladnik& line, const TIlosc& factor, const NutritionTable& table,
                 int eatenShare) {
    const NutritionRow* row = table.Find(line.nazwa);
    if (row == nullptr || line.ilosc.IsZero())
        return -1;
    TIlosc amount = line.ilosc;
    amount.Multiply(factor);
    if (amount.IsZero())
        return -1;
    // The fixed weights come before the row's units, so 2 dag is 20 g whatever the row says.
    double unit = WeightOf(line.jednostka);
    if (unit == 0)
        unit = UnitGrams(line.jednostka, *row, table);
    if (unit == 0)
        return -1;
    const double grams = amount.ToFloat() * unit;
    if (eatenShare >= 0)
        return grams * eatenShare / 100.0;
    // The remark's share replaces only the kept share; the edible share still applies. 200 g with
    // 80 percent edible and a remark's 50 percent gives 80 g.
    const int byRemark = table.KeptByRemark(line.uwagi);
    return grams * row->edible / 100.0 * (byRemark >= 0 ? byRemark : row->kept) / 100.0;
}

PortionNutrition ComputePortion(const TPrzepis& recipe, const NutritionTable& table) {
    PortionNutrition out;
    const TIlosc factor = ScalingFactor(recipe);
    for (std::size_t i = 0; i < recipe.skladniki.size(); ++i) {
        const TSkladnik& line = recipe.skladniki[i];
        const double grams =
            LineGrams(line, factor, table, table.EatenShareOf(recipe.tytul, i + 1, line.nazwa));
        if (grams < 0) {
            out.missing.push_back(MissingText(line));
            continue;
        }
        // Not null here: LineGrams gives a negative number when there is no row.
        const NutritionRow* row = table.Find(line.nazwa);
        ++out.counted;
        for (std::size_t n = 0; n < kNutrientCount; ++n)
            out.values[n] += grams * row->per100g[n] / 100.0;
    }
    // Falling back to 1 keeps the division below from dividing by zero.
    const TIlosc& shown = recipe.docelowa.IsZero() ? recipe.porcje : recipe.docelowa;
    const double portions = shown.IsZero() ? 1.0 : shown.ToFloat();
    for (double& v : out.values)
        v /= portions;
    const FoodFacts facts = FoodFactsOf(recipe, table);
    for (std::size_t i = 0; i < kAllergenCount; ++i)
        if (facts.allergens & (1u << i))
            out.allergens.push_back(static_cast<Allergen>(i));
    out.diets = DietsIn(facts.diets);
    return out;
}

bool StatedKcalDiffers(const TPrzepis& recipe, const PortionNutrition& computed) {
    const double kcal = computed.values[static_cast<std::size_t>(Nutrient::Energy)];
    // Written as a negated comparison so that a NaN also ends here.
    if (recipe.kalorie == 0 || computed.counted == 0 || !(kcal > 0))
        return false;
    // For a computed 400 kcal, a stated 500 still agrees and 501 differs.
    return std::abs(recipe.kalorie - kcal) > kcal / 4;
}

std::string_view DietName(Diet diet) {
    return kDietNames[static_cast<std::size_t>(diet)];
}

} // namespace solvarin
