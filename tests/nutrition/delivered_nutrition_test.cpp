// The delivered table against the delivered collection: every word has a row, lines weigh.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/nutrition/nutrition_table.h"
#include "core/nutrition/portion_nutrition.h"
#include "core/render/page_rules.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

const NutritionTable& Delivered() {
    static const NutritionTable table =
        LoadNutritionTable(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "wartosci.txt");
    return table;
}

TEST(DeliveredNutrition, EveryDictionaryWordHasARow) {
    for (const TSlwSkladnik& word : test::DeliveredCollection().slwSkladniki.entries())
        EXPECT_NE(Delivered().Find(word.nazwa), nullptr) << Cp1250ToUtf8(word.nazwa);
}

// The share the table is built to reach; the lines it misses are named when it does not.
TEST(DeliveredNutrition, NearlyEveryLineWithAnAmountWeighs) {
    std::size_t lines = 0;
    std::string unweighed;
    for (const TPrzepis& r : test::DeliveredCollection().przepisy) {
        for (const TSkladnik& line : r.skladniki) {
            if (line.ilosc.IsZero())
                continue;
            ++lines;
            if (LineGrams(line, ScalingFactor(r), Delivered()) < 0)
                unweighed +=
                    Cp1250ToUtf8(r.tytul + ": " + line.nazwa + " / " + line.jednostka) + "\n";
        }
    }
    ASSERT_GT(lines, 0u);
    const std::size_t missed =
        static_cast<std::size_t>(std::count(unweighed.begin(), unweighed.end(), '\n'));
    EXPECT_LE(missed * 100, lines * 3) << unweighed;
}

TEST(DeliveredNutrition, FiguresAreThoseOfTheNamedFoods) {
    // Checked by hand against SR24: 20081 wheat flour 364 kcal, 01123 egg 143 kcal and 50 g a
    // large egg, 11352 potato 77 kcal.
    const auto kcal = [](const char* name) {
        return Delivered().Find(name)->per100g[static_cast<int>(Nutrient::Energy)];
    };
    EXPECT_EQ(kcal("m\xB9ka pszenna"), 364);
    EXPECT_EQ(kcal("jajko"), 143);
    EXPECT_EQ(Delivered().Find("jajko")->units.at("szt."), 50);
    EXPECT_EQ(kcal("ziemniaki"), 77);
    EXPECT_EQ(Delivered().Find("ziemniaki")->edible, 80);
}

// The stated figures count what is eaten as the table does: bones, fish heads, skins and
// peel are left out of both, and a weight of flesh or peeled fruit is not trimmed again. Only
// a serving of a few kcal may differ by more, where rounding to 10 kcal alone does it.
TEST(DeliveredNutrition, StatedCaloriesAgreeWithTheComputed) {
    std::string far;
    for (const TPrzepis& r : test::DeliveredCollection().przepisy) {
        const PortionNutrition computed = ComputePortion(r, Delivered());
        if (r.kalorie > 20 && StatedKcalDiffers(r, computed))
            far += Cp1250ToUtf8(r.tytul) + " " + std::to_string(r.kalorie) + "\n";
    }
    EXPECT_EQ(far, "");
}

} // namespace
} // namespace solvarin
