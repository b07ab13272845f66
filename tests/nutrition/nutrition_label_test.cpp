/*
 * Pins down how nutrient amounts become label text and how a portion's figures become an HTML
 * block. LabelValue picks the precision by nutrient and size, with a decimal comma and a "<" form
 * for traces. NutritionBlock puts those texts in a table, followed by allergens, diets and the
 * lines it could not count, in Windows-1250.
 */
#include "core/nutrition/nutrition_label.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

struct LabelCase {
    Nutrient nutrient;
    double value;
    const char* text;
};

class LabelRounding : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelRounding, AsFoodLabelsRound) {
    EXPECT_EQ(LabelValue(GetParam().nutrient, GetParam().value), GetParam().text);
}

using enum Nutrient;
// Halves go up: 2.25 gives "2,3" and 12.5 gives "13". The threshold itself still counts as a
// trace, so Fat 0.5 is "<0,5" and 0.51 is "0,5", while an exact 0 stays "0". Precision follows the
// rounded value: Protein 9.96 becomes "10", not "10,0", and Salt 0.996 becomes "1,0", not "1,00".
INSTANTIATE_TEST_SUITE_P(
    Values, LabelRounding,
    testing::Values(LabelCase{Energy, 244.5, "245"}, LabelCase{Energy, 244.49, "244"},
                    LabelCase{Energy, 0.2, "0"}, LabelCase{Fat, 0, "0"},
                    LabelCase{Fat, 0.5, "<0,5"}, LabelCase{Fat, 0.51, "0,5"},
                    LabelCase{Fat, 2.25, "2,3"}, LabelCase{Protein, 9.94, "9,9"},
                    LabelCase{Protein, 9.96, "10"}, LabelCase{Carbs, 10, "10"},
                    LabelCase{Sugars, 12.5, "13"}, LabelCase{Fibre, 0.3, "<0,5"},
                    LabelCase{Saturated, 0.1, "<0,1"}, LabelCase{Saturated, 0.3, "0,3"},
                    LabelCase{Salt, 0.01, "<0,01"}, LabelCase{Salt, 0.456, "0,46"},
                    LabelCase{Salt, 0.996, "1,0"}, LabelCase{Salt, 1.25, "1,3"},
                    LabelCase{Salt, 12.34, "12,3"}));

// A list of missing lines is not enough to produce a block; counted stays at its default here.
TEST(NutritionBlock, NothingCountedGivesNoBlock) {
    PortionNutrition p;
    p.missing = {"s\xF3l do smaku"};
    EXPECT_EQ(NutritionBlock(p), "");
}

TEST(NutritionBlock, EveryNutrientThenAllergensDietsAndWhatItLacks) {
    PortionNutrition p;
    p.counted = 2;
    // In label order: energy, fat, saturated, carbs, sugars, fibre, protein, salt. The fixture
    // table's columns differ, with protein ahead of fat.
    p.values = {412.4, 12.34, 0.05, 50, 3, 0.4, 8, 1.2};
    p.allergens = {Allergen::Gluten, Allergen::Sulphites};
    p.diets = {Diet::Vegan};
    p.missing = {"s\xF3l do smaku", "pieprz do smaku"};
    const std::string block = NutritionBlock(p);
    // The whole string is compared, so any change in markup, row order or spacing fails here. The
    // "<" of a trace must arrive escaped: 0.05 saturated shows as "&lt;0,1 g".
    EXPECT_EQ(block,
              "<div class=\"wartosci\"><h2>Warto\x9C\xE6 od\xBFywcza porcji</h2>"
              "<table class=\"wartosci\" cellspacing=\"0\" cellpadding=\"2\">"
              "<tr><td class=\"etykieta\">warto\x9C\xE6 energetyczna</td>"
              "<td class=\"wartosc\">412 kcal</td></tr>"
              "<tr><td class=\"etykieta\">t\xB3uszcz</td><td class=\"wartosc\">12 g</td></tr>"
              "<tr><td class=\"etykieta\">w tym kwasy t\xB3uszczowe nasycone</td>"
              "<td class=\"wartosc\">&lt;0,1 g</td></tr>"
              "<tr><td class=\"etykieta\">w\xEAglowodany</td><td class=\"wartosc\">50 g</td></tr>"
              "<tr><td class=\"etykieta\">w tym cukry</td><td class=\"wartosc\">3,0 g</td></tr>"
              "<tr><td class=\"etykieta\">b\xB3onnik</td><td class=\"wartosc\">&lt;0,5 g</td></tr>"
              "<tr><td class=\"etykieta\">bia\xB3ko</td><td class=\"wartosc\">8,0 g</td></tr>"
              "<tr><td class=\"etykieta\">s\xF3l</td><td class=\"wartosc\">1,2 g</td></tr>"
              "</table>"
              "<p class=\"wartosci\">Alergeny: gluten, dwutlenek siarki i siarczyny</p>"
              "<p class=\"wartosci\">Diety: wega\xF1skie</p>"
              "<p class=\"wartosci\">bez: s\xF3l do smaku, pieprz do smaku</p></div>");
}

} // namespace
} // namespace solvarin
