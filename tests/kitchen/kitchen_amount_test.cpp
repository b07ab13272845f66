/*
 * Checks how exact scaled amounts turn into ones a cook can measure, and how far the result may
 * drift from the exact value. Five tables of cases feed one parameterized test, which passes an
 * amount and a unit to KitchenAmount and compares both the amount and the unit that come back.
 * Separate tests cover a dictionary without pinches, extreme integers, and values that must come
 * back unchanged. The last one walks a grid of fractions for twelve units and checks general rules
 * instead of listed results, so a change in rounding has to satisfy both the tables and the grid.
 */
#include "core/kitchen/kitchen_amount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/quantity/unit_family.h"
#include "core/text/text.h"

namespace solvarin {
namespace {

struct AmountCase {
    const char* name;
    // Takes whole numbers, fractions, mixed numbers and a decimal comma. "3/0" parses as no
    // quantity.
    const char* exact; // quantity text
    const char* unit;  // UTF-8
    // Empty when the amount is zero, since Written gives no text for it.
    const char* shown;
    const char* shownUnit;
};

class KitchenAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(KitchenAmountTest, MeasuresAsACookWould) {
    const AmountCase& c = GetParam();
    // Units are compared as CP1250 bytes inside, so the UTF-8 name from the table is converted on
    // the way in, and the result is converted back before comparing.
    const KitchenMeasure m = KitchenAmount(ParseIlosc(c.exact), Utf8ToCp1250(c.unit));
    EXPECT_EQ(m.amount.Written(), c.shown);
    EXPECT_EQ(Cp1250ToUtf8(m.unit), c.shownUnit);
}

// The unit is chosen along with the step: 122 1/2 dag is 1.225 kg and becomes 1 1/4 kg, while 1
// 1/2 dag becomes exactly 15 g. Grams round to whole numbers below 100, to fives from 100 (140 5/8
// to 140) and to tens from 500 (733 1/3 to 730). Grams may grow into kilograms but do not turn
// into dekagrams, so 350 g stays.
INSTANTIATE_TEST_SUITE_P(
    Family, KitchenAmountTest,
    ::testing::Values(
        AmountCase{"little_milk_is_teaspoons", "3/64", "szklanka", "2 1/2", "łyżeczka"},
        AmountCase{"less_sugar_is_quarter_teaspoons", "1/40", "szklanka", "1 1/4", "łyżeczka"},
        AmountCase{"vinegar_is_tablespoons", "7/32", "szklanka", "3 1/2", "łyżka"},
        AmountCase{"glass_in_quarters", "2 7/12", "szklanka", "2 1/2", "szklanka"},
        AmountCase{"three_teaspoons_are_a_tablespoon", "3", "łyżeczka", "1", "łyżka"},
        AmountCase{"twenty_one_tablespoons_are_glasses", "20 1/3", "łyżka", "1 1/4", "szklanka"},
        AmountCase{"eight_tablespoons_stay", "8", "łyżka", "8", "łyżka"},
        AmountCase{"grams_by_fives_from_100", "140 5/8", "g", "140", "g"},
        AmountCase{"grams_whole_below_100", "14 1/3", "g", "14", "g"},
        AmountCase{"grams_by_tens_from_500", "733 1/3", "g", "730", "g"},
        AmountCase{"grams_never_dekagrams", "350", "g", "350", "g"},
        AmountCase{"grams_to_kilograms", "1250", "g", "1 1/4", "kg"},
        AmountCase{"millilitres_by_fives", "291 2/3", "ml", "290", "ml"},
        AmountCase{"millilitres_to_litres", "1500", "ml", "1 1/2", "l"},
        AmountCase{"dekagrams_to_kilograms", "122 1/2", "dag", "1 1/4", "kg"},
        AmountCase{"hundred_five_and_a_half_dekagrams", "105 1/2", "dag", "1", "kg"},
        AmountCase{"whole_dekagrams_stay", "3", "dag", "3", "dag"},
        AmountCase{"half_dekagram_is_grams", "1 1/2", "dag", "15", "g"},
        AmountCase{"kilograms_below_one_are_dekagrams", "7/20", "kg", "35", "dag"},
        AmountCase{"half_a_kilogram_stays", "1/2", "kg", "1/2", "kg"},
        AmountCase{"kilograms_in_quarters", "1 11/24", "kg", "1 1/2", "kg"},
        AmountCase{"litres_in_quarters", "2 11/12", "l", "3", "l"},
        AmountCase{"a_little_litre_is_millilitres", "3/10", "l", "300", "ml"}),
    [](const auto& info) { return std::string(info.param.name); });

// Countable things round to wholes with halves going up, so 2 1/2 cloves become 3. Pieces may also
// stop at halves and quarters: 2 3/8 lies equally far from 2 1/4 and 2 1/2, and the half wins. A
// sixth shown as a quarter is exactly 3/2 of the exact amount, the most that is allowed.
INSTANTIATE_TEST_SUITE_P(
    Floors, KitchenAmountTest,
    ::testing::Values(AmountCase{"quarter_pinch", "1/4", "szczypta", "1", "szczypta"},
                      AmountCase{"pinches_whole", "7/24", "szczypta", "1", "szczypta"},
                      AmountCase{"two_pinches", "2 1/3", "szczypta", "2", "szczypta"},
                      AmountCase{"clove_whole", "1 1/3", "ząbek", "1", "ząbek"},
                      AmountCase{"cloves_half_up", "2 1/2", "ząbek", "3", "ząbek"},
                      AmountCase{"two_thirds_of_a_leaf_is_one", "2/3", "liść", "1", "liść"},
                      AmountCase{"slice_whole", "3 3/5", "kromka", "4", "kromka"},
                      AmountCase{"grain_whole", "1 1/2", "ziarno", "2", "ziarno"},
                      AmountCase{"fifth_egg_is_a_quarter", "1/5", "szt.", "1/4", "szt."},
                      AmountCase{"sixth_leek_is_a_quarter", "1/6", "szt.", "1/4", "szt."},
                      AmountCase{"pieces_whole_when_honest", "2 1/12", "szt.", "2", "szt."},
                      AmountCase{"pieces_halves", "2 3/8", "szt.", "2 1/2", "szt."},
                      AmountCase{"pieces_quarters", "1 1/5", "szt.", "1 1/4", "szt."},
                      AmountCase{"allspice_whole", "17 1/2", "szt.", "18", "szt."},
                      AmountCase{"a_gram_from_two_thirds", "0,7", "g", "1", "g"},
                      AmountCase{"a_quarter_teaspoon_from_a_sixth", "1/6", "łyżeczka", "1/4",
                                 "łyżeczka"}),
    [](const auto& info) { return std::string(info.param.name); });

// A unit outside the families keeps its name, and the amount goes to the nearest half, third or
// quarter: 2/5 is 1/15 away from 1/3 but 1/10 away from 1/2. Zero and a missing quantity pass
// through with their unit.
INSTANTIATE_TEST_SUITE_P(
    UnknownUnit, KitchenAmountTest,
    ::testing::Values(
        AmountCase{"glass_of_spirit_quarter_floor", "1/5", "kieliszek", "1/4", "kieliszek"},
        AmountCase{"nearest_third", "2/5", "puszka", "1/3", "puszka"},
        AmountCase{"third_nearer_than_quarter", "5/8", "opakowanie", "2/3", "opakowanie"},
        AmountCase{"nearest_half", "1 11/20", "kostka", "1 1/2", "kostka"},
        AmountCase{"no_unit", "1/6", "", "1/4", ""},
        AmountCase{"zero_stays_zero", "0", "g", "", "g"},
        AmountCase{"no_quantity_stays", "3/0", "szklanka", "", "szklanka"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a cook measures as written is not rounded into another unit; only an exactly equal
// step of a larger unit replaces it.
INSTANTIATE_TEST_SUITE_P(
    MeasuredAsWritten, KitchenAmountTest,
    ::testing::Values(
        AmountCase{"third_of_a_glass_stays", "1/3", "szklanka", "1/3", "szklanka"},
        AmountCase{"two_thirds_of_a_glass_stay", "2/3", "szklanka", "2/3", "szklanka"},
        AmountCase{"one_and_a_third_glass_stays", "1 1/3", "szklanka", "1 1/3", "szklanka"},
        AmountCase{"whole_grams_stay", "137", "g", "137", "g"},
        AmountCase{"whole_millilitres_stay", "733", "ml", "733", "ml"},
        AmountCase{"twenty_tablespoons_stay", "20", "łyżka", "20", "łyżka"},
        AmountCase{"hundred_five_dekagrams_stay", "105", "dag", "105", "dag"},
        AmountCase{"a_quarter_teaspoon_stays", "1/4", "łyżeczka", "1/4", "łyżeczka"},
        AmountCase{"six_teaspoons_are_two_tablespoons", "6", "łyżeczka", "2", "łyżka"},
        AmountCase{"a_third_tablespoon_is_a_teaspoon", "1/3", "łyżka", "1", "łyżeczka"},
        AmountCase{"three_quarters_kilogram_stay", "3/4", "kg", "3/4", "kg"}),
    [](const auto& info) { return std::string(info.param.name); });

// Never more than 3/2 nor less than 2/3 of the exact amount: a pinch below the spoons, a half
// or a quarter of a piece, else the exact amount.
INSTANTIATE_TEST_SUITE_P(
    Bound, KitchenAmountTest,
    ::testing::Values(
        AmountCase{"twelfth_teaspoon_is_a_pinch", "1/12", "łyżeczka", "1", "szczypta"},
        AmountCase{"thousandth_glass_is_a_pinch", "1/1000", "szklanka", "1", "szczypta"},
        AmountCase{"fifth_teaspoon_is_a_quarter", "1/5", "łyżeczka", "1/4", "łyżeczka"},
        AmountCase{"sixth_piece_is_a_quarter", "1/6", "kawałek", "1/4", "kawałek"},
        AmountCase{"third_leaf_is_a_half", "1/3", "liść", "1/2", "liść"},
        AmountCase{"half_a_clove_stays", "1/2", "ząbek", "1/2", "ząbek"},
        AmountCase{"half_a_grain_stays", "1/2", "ziarno", "1/2", "ziarno"},
        AmountCase{"tenth_piece_stays_exact", "1/10", "kawałek", "1/10", "kawałek"},
        AmountCase{"eighth_leek_stays_exact", "1/8", "szt.", "1/8", "szt."},
        AmountCase{"little_gram_stays_exact", "0,3", "g", "3/10", "g"},
        AmountCase{"little_spirit_stays_exact", "1/20", "kieliszek", "1/20", "kieliszek"},
        AmountCase{"eighth_without_unit_stays_exact", "1/8", "", "1/8", ""},
        AmountCase{"third_pinch_is_a_pinch", "1/3", "szczypta", "1", "szczypta"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a pinch on offer 1/12 of a teaspoon becomes one. Without it the smallest spoon step, 1/4,
// would be three times the exact amount, so the exact value stays.
TEST(KitchenAmount, APinchOnlyWhereTheDictionaryHasIt) {
    // The name is plain ASCII, the same bytes in CP1250 and UTF-8, so it can be compared without
    // converting.
    const UnitAvailable noPinch = [](std::string_view u) { return u != "szczypta"; };
    const KitchenMeasure m = KitchenAmount(TIlosc{1, 12, false}, Utf8ToCp1250("łyżeczka"), noPinch);
    EXPECT_EQ(m.amount.Written(), "1/12");
    EXPECT_EQ(Cp1250ToUtf8(m.unit), "łyżeczka");
}

TEST(KitchenAmount, ExtremeValuesAreDefined) {
    // The smallest int64_t has no positive counterpart, so negating it, or dividing it by -1,
    // overflows, which is undefined in C++. The values below put it in the numerator, in the
    // denominator and in both.
    const int64_t lo = std::numeric_limits<int64_t>::min();
    const int64_t hi = std::numeric_limits<int64_t>::max();
    const TIlosc values[] = {{lo, lo}, {lo, -1}, {lo, 1}, {-1, lo}, {hi, lo}, {lo, hi},
                             {0, lo},  {lo, 0},  {hi, 1}, {1, hi},  {hi, hi}, {-3, -2}};
    for (const TIlosc& v : values)
        for (const char* unit : {"g", "szklanka", "szt.", "szczypta", "puszka"}) {
            // Most of these values have no sensible kitchen amount, so the loop asks only that the
            // call returns and still names a unit.
            const KitchenMeasure m = KitchenAmount(v, unit);
            EXPECT_FALSE(m.unit.empty());
        }
    // Two negative signs cancel: the smallest integer over itself is 1, and -3/-2 is the ordinary
    // 1 1/2.
    EXPECT_EQ(KitchenAmount(TIlosc{lo, lo}, "g").amount.Written(), "1");
    EXPECT_EQ(KitchenAmount(TIlosc{-3, -2}, "szt.").amount.Written(), "1 1/2");
}

TEST(KitchenAmount, KeepsTheOrMoreMarkAndLeavesHugeValuesAlone) {
    // The third field is the "or more" mark, written as a plus sign, and it must survive a change
    // of unit as well as the rounding.
    EXPECT_EQ(KitchenAmount(TIlosc{1, 40, true}, "szklanka").amount.Written(), "1 1/4+");
    // The shift is done in int64_t because shifting a 32-bit int by 40 places is undefined. What
    // is huge here is the denominator; such a value comes back exactly as given.
    const TIlosc huge{1, int64_t{1} << 40, false};
    EXPECT_EQ(KitchenAmount(huge, "g").amount, huge);
    // A truly negative amount is not rounded to whole grams, unlike -3/-2 above, which is
    // positive.
    EXPECT_EQ(KitchenAmount(TIlosc{-3, 2, false}, "g").amount, (TIlosc{-3, 2, false}));
}

// Over a grid of exact values the properties hold for every unit: never zero, only
// denominators 2, 3 and 4 unless the exact amount stays, whole grams and millilitres, the
// family kept (a pinch below the spoons aside), within an eighth unless the smallest step
// forces more and always within 2/3 to 3/2.
TEST(KitchenAmount, PropertiesHoldOverAGridOfValues) {
    const char* units[] = {"g",     "dag",      "kg",       "ml",   "l",     "szklanka",
                           "łyżka", "łyżeczka", "szczypta", "szt.", "ząbek", "puszka"};
    for (const char* u : units) {
        const std::string unit = Utf8ToCp1250(u);
        // Null for a unit that belongs to no family. Such units take the shorter branch below,
        // because there is nothing to convert them to.
        const UnitFamily* family = FamilyOf(unit);
        for (int64_t d = 1; d <= 48; ++d) {
            // The numerator grows by 1 up to 16 and then by ever larger steps, so small amounts
            // are covered densely and the range up to 40 units stays quick to run.
            for (int64_t n = 1; n <= 40 * d; n += 1 + n / 16) {
                const TIlosc exact{n, d, false};
                // The assertions below stop the test at the first failure, and this trace is what
                // tells which unit and value caused it.
                SCOPED_TRACE(std::string(u) + " " + exact.Written());
                const KitchenMeasure m = KitchenAmount(exact, unit);
                ASSERT_FALSE(m.amount.IsZero());
                const long double e = exact.ToFloat();
                // A pinch that replaced another unit is checked here and skipped below, since it
                // is outside the family and the conversion further down would not apply.
                if (m.unit == "szczypta" && unit != m.unit) {
                    // A pinch only below a sixth of a teaspoon (5/6 ml).
                    ASSERT_EQ(family, FamilyOf(Utf8ToCp1250("łyżeczka")));
                    // Below 5/6 ml even the smallest spoon step is too much: a quarter teaspoon is
                    // 1.25 ml, exactly 3/2 of 5/6 ml. At the limit itself the quarter must
                    // therefore still be chosen.
                    ASSERT_LT(e * static_cast<long double>(*UnitSize(unit)), 5.0L / 6);
                    continue;
                }
                // The grid also yields fractions such as 2/4, while an amount that was kept comes
                // back in lowest terms, so the comparison needs the reduced value.
                TIlosc reduced = exact;
                reduced.Reduce();
                if (m.amount == reduced && m.unit == unit)
                    continue; // kept as written or because no step keeps within the bound
                ASSERT_TRUE(m.amount.Mianownik >= 1 && m.amount.Mianownik <= 4);
                if (m.unit == "g" || m.unit == "ml") {
                    ASSERT_EQ(m.amount.Mianownik, 1);
                }
                if (family == nullptr) {
                    ASSERT_EQ(m.unit, unit);
                    // Pinches given as pinches are exempt from the bound: a quarter of a pinch is
                    // shown as 1, four times the exact amount.
                    if (unit != "szczypta") {
                        const long double s = m.amount.ToFloat();
                        // The small tolerance is for results exactly on the bound, such as 1/6
                        // shown as 1/4, where floating-point rounding could tip the comparison.
                        ASSERT_TRUE(s <= e * 1.5L + 1e-12L && s >= e * 2 / 3 - 1e-12L);
                    }
                    continue;
                }
                // Must come before the conversion below, whose result is dereferenced without a
                // check and exists only for units of one family.
                ASSERT_EQ(FamilyOf(m.unit), family);
                // In the exact value's unit: |shown - exact| <= exact / 8, or at most half the
                // finest step of the family's smallest unit (1 g, 1 ml, 1/4 łyżeczki), and
                // always within 2/3 to 3/2 of the exact amount.
                const TIlosc back = *ConvertUnit(m.amount, m.unit, unit);
                const long double s = back.ToFloat();
                ASSERT_TRUE(s <= e * 1.5L + 1e-12L && s >= e * 2 / 3 - 1e-12L);
                // The spoon family is told apart by its smallest unit, the teaspoon of 5 ml, and
                // its finest step is a quarter of that, 1.25 ml.
                const bool spoons = family->units.front().size == 5;
                const long double smallestStep = spoons ? 1.25L : 1.0L; // counting units
                const long double size = static_cast<long double>(*UnitSize(unit));
                // Half the finest step, expressed in the unit of the exact value: for tablespoons
                // 0.625 ml over 15 ml is about 0.042. For 1 1/2 g an eighth is only 3/16 g, so
                // without this allowance neither 1 g nor 2 g would pass.
                const long double slack = smallestStep / 2 / size;
                // At the smallest step there is nothing finer to choose, so only the bound of 2/3
                // to 3/2 checked above applies. Multiplying by the size brings the shown amount to
                // the same scale as the step.
                const bool floor = s * size <= smallestStep + 1e-9L;
                if (!floor) {
                    ASSERT_LE(std::abs(static_cast<double>(s - e)),
                              static_cast<double>(std::max(e / 8, slack)) + 1e-12);
                }
            }
        }
    }
}

} // namespace
} // namespace solvarin
