/*
 * Follows the number of portions between the box on screen and the recipe. Typed text is read by
 * PortionsBoxValue, stored by ApplyChosenPortions in docelowa and turned into a factor by
 * ScalingFactor. In the other direction, three functions give the number the box shows, for the
 * recipe's own portions, for scaled portions and after typing. A docelowa of zero stands for no
 * choice throughout.
 */
#include "core/render/portions.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/render/page_rules.h"

namespace solvarin {
namespace {

struct BoxCase {
    const char* name;
    const char* text;
    long long expected;
};

class PortionsBoxValueTest : public ::testing::TestWithParam<BoxCase> {};

// The number comes back as typed, without the box limits, so that callers can still tell 0,
// negative and too large numbers apart.
TEST_P(PortionsBoxValueTest, ReadsTheTypedNumber) {
    EXPECT_EQ(PortionsBoxValue(GetParam().text), GetParam().expected);
}

// The whole text must be an optional sign and digits; a lone sign, a letter or a leading space
// makes it 1. So does a number just one beyond the range of long long, which is not cut to the
// largest value.
INSTANTIATE_TEST_SUITE_P(Texts, PortionsBoxValueTest,
                         ::testing::Values(BoxCase{"number", "8", 8}, BoxCase{"zero", "0", 0},
                                           BoxCase{"above_limit_as_typed", "5000", 5000},
                                           BoxCase{"negative", "-3", -3},
                                           BoxCase{"plus_sign", "+7", 7}, BoxCase{"empty", "", 1},
                                           BoxCase{"minus_alone", "-", 1},
                                           BoxCase{"plus_alone", "+", 1},
                                           BoxCase{"letters", "4a", 1}, BoxCase{"space", " 4", 1},
                                           BoxCase{"largest", "9223372036854775807", LLONG_MAX},
                                           BoxCase{"smallest", "-9223372036854775808", LLONG_MIN},
                                           BoxCase{"too_large", "9223372036854775808", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TPrzepis WithPortions(const char* porcje) {
    TPrzepis r;
    r.porcje = ParseIlosc(porcje);
    return r;
}

TEST(ApplyChosenPortions, EightForFourDoublesAndFourAgainStoresZero) {
    TPrzepis r = WithPortions("4");
    // 8 over 4 gives the factor 2.
    ApplyChosenPortions(r, 8);
    EXPECT_EQ(r.docelowa.ToFloat(), 8.0);
    TIlosc f = ScalingFactor(r);
    EXPECT_EQ(f.ToText(), "2");
    // Going back to the recipe's own number clears the earlier choice, so the page is again the
    // one as written.
    ApplyChosenPortions(r, 4);
    EXPECT_EQ(r.docelowa.ToFloat(), 0.0);
    EXPECT_EQ(ScalingFactor(r), ParseIlosc("1"));
}

TEST(ApplyChosenPortions, TwoForTwoAndAHalfScalesByFourFifths) {
    TPrzepis r = WithPortions("2 1/2");
    // 2 over 5/2 is 4/5. The choice is kept although the box would show 2 for these portions as
    // well: the comparison is with 2 1/2, not with its whole part.
    ApplyChosenPortions(r, 2);
    EXPECT_EQ(r.docelowa.ToFloat(), 2.0);
    TIlosc f = ScalingFactor(r);
    EXPECT_EQ(f.ToText(), "4/5");
}

TEST(ApplyChosenPortions, ZeroAndNegativeLeaveNoneChosen) {
    for (long long typed : {0LL, -1LL, -8LL, LLONG_MIN}) {
        TPrzepis r = WithPortions("4");
        // An earlier choice is set first to prove that these numbers clear it, not merely that
        // they store nothing. LLONG_MIN is included because it has no positive counterpart in long
        // long.
        r.docelowa = ParseIlosc("8");
        ApplyChosenPortions(r, typed);
        EXPECT_EQ(r.docelowa.ToFloat(), 0.0) << typed;
        EXPECT_EQ(ScalingFactor(r), ParseIlosc("1")) << typed;
    }
}

TEST(ApplyChosenPortions, HugeTypedNumberStaysDefined) {
    TPrzepis r = WithPortions("4");
    ApplyChosenPortions(r, LLONG_MAX);
    // Only the sign is checked, as the exact value of so large a number is not promised here.
    EXPECT_GE(r.docelowa.ToFloat(), 0.0);
    TIlosc f = ScalingFactor(r);
    EXPECT_GE(f.ToFloat(), 0.0);
}

// The choice is dropped exactly when it is the recipe's own number, however that is written.
TEST(ApplyChosenPortions, OnlyTheRecipesOwnNumberChoosesNone) {
    // "8/2" and "4,0" are other ways to write 4, so choosing 4 stores nothing. For "1/2" the box
    // shows 1, yet 1 is a real choice and doubles the recipe. Doubles near 90000000000000 lie 1/64
    // apart, so the last pair of rows passes only with an exact comparison.
    const struct {
        const char* porcje;
        long long typed;
        bool kept;
    } cases[] = {
        {"8/2", 4, false},
        {"4,0", 4, false},
        {"4 1/2", 4, true},
        {"1/2", 1, true},
        // apart by one part in 100000, which a double of this size cannot tell
        {"90000000000000,00001", 90000000000000, true},
        {"90000000000000", 90000000000000, false},
    };
    for (const auto& c : cases) {
        TPrzepis r = WithPortions(c.porcje);
        ApplyChosenPortions(r, c.typed);
        EXPECT_EQ(!r.docelowa.IsZero(), c.kept) << c.porcje << " for " << c.typed;
        if (c.kept) {
            // Compares exactly, for the same reason; going through ToFloat would hide a small
            // error.
            EXPECT_TRUE(r.docelowa.SameNumber(TIlosc::Whole(c.typed))) << c.porcje;
        }
    }
}

TEST(ApplyChosenPortions, ChoiceKeptWhenRecipeHasNoPortions) {
    // With no portions in the recipe there is no own number to match, so even 1 is stored, but
    // there is nothing to divide by and the page stays unscaled.
    TPrzepis r = WithPortions("");
    ApplyChosenPortions(r, 1);
    EXPECT_EQ(r.docelowa.ToFloat(), 1.0);
    EXPECT_EQ(ScalingFactor(r), ParseIlosc("1"));
}

// The fraction is cut off, then the result is held between 1 and 1000: 2 1/2 gives 2, 1/2 gives 0
// and so 1, and 5000 gives 1000.
TEST(PortionsBoxNumber, WholePartWithinTheBoxLimits) {
    const struct {
        const char* porcje;
        long long shown;
    } cases[] = {{"4", 4},   {"2 1/2", 2},   {"", 1},        {"0", 1},
                 {"1/2", 1}, {"1000", 1000}, {"5000", 1000}, {"999 1/2", 999}};
    for (const auto& c : cases)
        EXPECT_EQ(PortionsBoxNumber(ParseIlosc(c.porcje)), c.shown) << c.porcje;
}

// After a scaling by an ingredient the portions are a fraction; the box shows the nearest
// whole number it can hold, and a window's own spin box uses the same limits.
TEST(NearestPortionsBoxNumber, RoundsHalvesUpWithinTheBoxLimits) {
    // Rounding comes before the limits: 999 1/2 gives 1000, which still fits, while 999 1/3 stays
    // 999. Empty or zero portions end at the lower limit.
    const struct {
        const char* portions;
        long long shown;
    } cases[] = {{"4", 4},         {"3 1/2", 4},   {"3 1/3", 3},   {"2/3", 1},
                 {"", 1},          {"0", 1},       {"1 1/2", 2},   {"999 1/2", 1000},
                 {"999 1/3", 999}, {"1000", 1000}, {"4000", 1000}, {"1 1/4", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(NearestPortionsBoxNumber(ParseIlosc(c.portions)), c.shown) << c.portions;
    EXPECT_EQ(kPortionsBoxMin, 1);
    EXPECT_EQ(kPortionsBoxMax, 1000);
}

// Leaving the box settles it on a number the page can be rendered at.
TEST(SettledPortionsBoxValue, TheBoxEndsOnTheNumberThePageIsAt) {
    // A number above zero is kept up to 1000. Zero or less chooses nothing, so the box returns to
    // the recipe's own number with its fraction cut, 2 for "2 1/2". Text that cannot be read
    // counts as 1, and so does a number too long for long long, which therefore does not end at
    // 1000.
    const struct {
        const char* typed;
        const char* porcje;
        long long shown;
    } cases[] = {
        {"6", "4", 6},  {"1000", "4", 1000}, {"1500", "4", 1000},
        {"0", "4", 4}, // nothing chosen: the page as written, for its own 4
        {"-3", "4", 4}, {"0", "2 1/2", 2},   {"0", "", 1},
        {"", "4", 1}, // read as 1 while typing: the page is at 1
        {"-", "4", 1},  {"+", "4", 1},       {"99999999999999999999", "4", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettledPortionsBoxValue(c.typed, ParseIlosc(c.porcje)), c.shown)
            << "'" << c.typed << "' for " << c.porcje;
}

} // namespace
} // namespace solvarin
