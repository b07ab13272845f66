// Scaling by what is on hand: the amount typed, converted within its family, exactly.
#include "core/kitchen/have_scaling.h"

#include <gtest/gtest.h>

#include <string>

#include "core/render/page_rules.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "tests/render/fixtures.h"

namespace solvarin {
namespace {

using test::Line;

// dag and g convert into each other, while szklanka is known but belongs elsewhere, which the
// refusal for another family needs. "szt." is left out, so the pieces case types a bare number.
TKolekcja Dicts() {
    TKolekcja k;
    k.slwJednostki.Add({"dag", "dekagram", "dekagramy", "dekagramow", "dekagrama"});
    k.slwJednostki.Add({"g", "gram", "gramy", "gramow", "grama"});
    k.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
    k.slwSkladniki.Add({"maka", "maka", "maki", "maki", "maki"});
    return k;
}

// The case tables pick these lines by index, so their order matters: 0 is flour by weight, 1 milk
// by the glass, 2 salt without a quantity, 3 eggs by the piece. No target portions are set.
TPrzepis Recipe() {
    TPrzepis r;
    r.porcje = ParseIlosc("4");
    r.skladniki = {Line("50", "dag", "maka"), Line("1 1/2", "szklanka", "mleko"),
                   Line("", "", "sol"), Line("2", "szt.", "jajko")};
    return r;
}

struct HaveCase {
    const char* name;
    std::size_t line;
    const char* typed;
    // The amount on hand divided by the amount the line needs: 14 dag against 50 dag is 7/25.
    const char* factor;
    // Target portions, the factor times the recipe's 4: 7/25 times 4 is 1 3/25. Empty means no
    // target is set.
    const char* docelowa;
};

class HaveScalingTest : public ::testing::TestWithParam<HaveCase> {};

TEST_P(HaveScalingTest, ScalesExactly) {
    const HaveCase& c = GetParam();
    const TKolekcja k = Dicts();
    TPrzepis r = Recipe();
    const HaveAmount have = ParseHaveAmount(c.typed, r.skladniki[c.line], k);
    EXPECT_EQ(ScaleByHave(r, c.line, have).Written(), c.factor);
    EXPECT_EQ(r.docelowa.Written(), c.docelowa);
    // ScalingFactor works the factor out again from the recipe after the change, so the stored
    // target must lead back to exactly the value ScaleByHave returned.
    EXPECT_EQ(ScalingFactor(r).Written(), c.factor);
}

// A bare number takes the line's unit: 70 means 70 dag, and 70/50 is 1 2/5. When 500 g meets a
// need of 50 dag the factor is 1 and the target is left empty rather than set to 4.
INSTANTIATE_TEST_SUITE_P(
    Amounts, HaveScalingTest,
    ::testing::Values(HaveCase{"same_unit", 0, "14 dag", "7/25", "1 3/25"},
                      HaveCase{"grams_against_dekagrams", 0, "140 g", "7/25", "1 3/25"},
                      HaveCase{"glued_unit", 0, "140g", "7/25", "1 3/25"},
                      HaveCase{"no_unit_is_the_lines", 0, "70", "1 2/5", "5 3/5"},
                      HaveCase{"inflected_unit", 1, "2 1/4 szklanki", "1 1/2", "6"},
                      HaveCase{"decimal_comma", 1, "0,75", "1/2", "2"},
                      HaveCase{"pieces", 3, "3", "1 1/2", "6"},
                      HaveCase{"equal_to_the_need_chooses_none", 0, "500 g", "1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::size_t line;
    const char* typed;
    const char* message; // a piece of the message
};

class HaveRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HaveRefusedTest, SaysWhyAndChangesNothing) {
    const RefusedCase& c = GetParam();
    const TKolekcja k = Dicts();
    TPrzepis r = Recipe();
    // A target set beforehand makes a change visible: a refusal that had already written or
    // cleared it would no longer read 8.
    r.docelowa = ParseIlosc("8");
    try {
        // Either call may refuse, and the table does not say which, so both stand inside the try.
        const HaveAmount have = ParseHaveAmount(c.typed, r.skladniki[c.line], k);
        ScaleByHave(r, c.line, have);
        // FAIL returns from the test, so the check of the target below is reached only after a
        // refusal.
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(r.docelowa.Written(), "8");
}

// "garnki" is in no dictionary row, while szklanka is known but cannot be turned into dag, hence
// two different messages. Salt has no quantity to divide by.
INSTANTIATE_TEST_SUITE_P(
    Refused, HaveRefusedTest,
    ::testing::Values(RefusedCase{"not_a_number", 0, "dużo", "Nie rozumiem"},
                      RefusedCase{"empty", 0, "", "Nie rozumiem"},
                      RefusedCase{"two_slashes", 0, "1/2/3 g", "Nie rozumiem"},
                      RefusedCase{"zero", 0, "0 g", "większa od zera"},
                      RefusedCase{"unknown_unit", 0, "3 garnki", "Nieznana jednostka"},
                      RefusedCase{"other_family", 0, "1 szklanka", "Nie można przeliczyć"},
                      RefusedCase{"no_quantity", 2, "5 g", "nie ma podanej ilości"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HaveScaling, RefusesARecipeWithoutPortions) {
    const TKolekcja k = Dicts();
    TPrzepis r = Recipe();
    r.porcje = TIlosc{};
    // Reading the typed amount does not depend on the portions, so it stands outside the check;
    // only the scaling needs them to work out a target.
    const HaveAmount have = ParseHaveAmount("14 dag", r.skladniki[0], k);
    EXPECT_THROW(ScaleByHave(r, 0, have), Error);
    EXPECT_TRUE(r.docelowa.IsZero());
}

// The amount stays as typed, 140 g and not the line's 14 dag, and the name is inflected from the
// dictionary. The literal is split after \xB3 because the a that follows is a hex digit.
TEST(HaveScaling, TheNoteNamesTheIngredientAndTheAmount) {
    const TKolekcja k = Dicts();
    const TPrzepis r = Recipe();
    EXPECT_EQ(ScaledByNote(r.skladniki[0], ParseHaveAmount("140 g", r.skladniki[0], k), k),
              "<p>Przeliczono wed\xB3ug sk\xB3"
              "adnika: 140 g maki.</p>");
}

} // namespace
} // namespace solvarin
