/*
 * Checks which inflected form of a unit or an ingredient name goes with a quantity. The
 * parameterised tests parse a quantity text, put the word into a recipe line and compare the form
 * chosen from the shared dictionaries. Separate tests cover what a table row cannot express: a
 * null line, a quantity built by hand and a dictionary entry with an empty form. Units and
 * ingredients follow different rules, so each has its own case type and suite.
 */
#include "core/words/word_forms.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;

// The name becomes part of the test's name, so it must be unique within its instantiation and use
// only letters, digits and underscores.
struct UnitCase {
    const char* name;
    const char* quantity;
    const char* unit;
    const char* expected;
};

// Holds no state; it only ties the case type to the test body, which both instantiations below
// share.
class UnitWordTest : public ::testing::TestWithParam<UnitCase> {};

// In the rows for "u" a fraction gives DLP whatever its size: 9/2 and 11/2 lie on either side of
// five and agree. For whole numbers the last two digits decide: 122 ends in 22 and gives MLM,
// while 212 ends in 12 and gives DLM. The two large values lie just under 2147483647 and follow
// the same rule, 42 giving MLM and 13 giving DLM. "2,0" counts as the whole number 2.
TEST_P(UnitWordTest, PicksTheForm) {
    const UnitCase& c = GetParam();
    const TKolekcja k = Dictionaries();
    // The line's own quantity is left empty, because the form must follow the quantity passed as
    // the first argument.
    const TSkladnik line = Line("", c.unit, "groch");
    EXPECT_EQ(UnitWord(ParseIlosc(c.quantity), &line, k), c.expected);
}

// Only exactly 1 gives "szklanka"; 21 ends in 1 but takes "szklanek". Endings 2 to 4 give
// "szklanki" except in the teens, so 22 does and 12 and 112 do not. Fractions give "szklanki" too,
// so these rows cannot tell the two rules apart; the rows for "u" can. Zero, a unit missing from
// the dictionary and one in another case keep the stored text.
INSTANTIATE_TEST_SUITE_P(
    Szklanka, UnitWordTest,
    ::testing::Values(UnitCase{"one", "1", "szklanka", "szklanka"},
                      UnitCase{"two", "2", "szklanka", "szklanki"},
                      UnitCase{"four", "4", "szklanka", "szklanki"},
                      UnitCase{"five", "5", "szklanka", "szklanek"},
                      UnitCase{"twelve", "12", "szklanka", "szklanek"},
                      UnitCase{"twenty_one", "21", "szklanka", "szklanek"},
                      UnitCase{"twenty_two", "22", "szklanka", "szklanki"},
                      UnitCase{"hundred_twelve", "112", "szklanka", "szklanek"},
                      UnitCase{"hundred_thirteen", "113", "szklanka", "szklanek"},
                      UnitCase{"half", "1/2", "szklanka", "szklanki"},
                      UnitCase{"one_and_a_half", "1 1/2", "szklanka", "szklanki"},
                      UnitCase{"zero_keeps_stored_unit", "0", "szklanka", "szklanka"},
                      UnitCase{"unknown_unit_as_stored", "5", "garnek", "garnek"},
                      UnitCase{"lookup_is_case_sensitive", "5", "Szklanka", "Szklanka"},
                      UnitCase{"key_not_nominative_one", "1", "kg", "kg"},
                      UnitCase{"key_not_nominative_many", "5", "kg", "kg"},
                      UnitCase{"key_not_nominative_half", "1/2", "kg", "kg"}),
    [](const auto& info) { return std::string(info.param.name); });

// The unit "u" names its forms, so each rule shows which one won.
INSTANTIATE_TEST_SUITE_P(RuleOrder, UnitWordTest,
                         ::testing::Values(UnitCase{"exactly_one", "1", "u", "u"},
                                           UnitCase{"between_one_and_five", "3", "u", "MLM"},
                                           UnitCase{"fraction_below_five", "9/2", "u", "DLP"},
                                           UnitCase{"fraction_above_five", "11/2", "u", "DLP"},
                                           UnitCase{"fraction_below_one", "1/3", "u", "DLP"},
                                           UnitCase{"five_and_up", "5", "u", "DLM"},
                                           UnitCase{"twenty", "20", "u", "DLM"},
                                           UnitCase{"twenty_three", "23", "u", "MLM"},
                                           UnitCase{"twenty_four", "24", "u", "MLM"},
                                           UnitCase{"twenty_five", "25", "u", "DLM"},
                                           UnitCase{"hundred_two", "102", "u", "MLM"},
                                           UnitCase{"hundred_fourteen", "114", "u", "DLM"},
                                           UnitCase{"hundred_twenty_two", "122", "u", "MLM"},
                                           UnitCase{"two_hundred_twelve", "212", "u", "DLM"},
                                           UnitCase{"large_whole_number", "2147483642", "u", "MLM"},
                                           UnitCase{"large_teen", "2147483613", "u", "DLM"},
                                           UnitCase{"decimal_two", "2,0", "u", "MLM"},
                                           UnitCase{"decimal_fraction", "22,5", "u", "DLP"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitWord, NoLineGivesEmptyText) {
    // The line is passed by pointer and may be null; the result is then empty text, not an error.
    EXPECT_EQ(UnitWord(ParseIlosc("2"), nullptr, Dictionaries()), "");
}

TEST(UnitWord, ZeroWithOrMoreMarkIsWrittenSoTakesGenitivePlural) {
    const TKolekcja k = Dictionaries();
    const TSkladnik line = Line("", "u", "groch");
    TIlosc plusOnly;
    // Without the mark a zero quantity would keep the stored unit "u". With it the quantity no
    // longer counts as empty and takes the same form as 5.
    plusOnly.Plus = true;
    EXPECT_EQ(UnitWord(plusOnly, &line, k), "DLM");
}

TEST(UnitWord, EmptyFormPrintsEmpty) {
    TKolekcja k;
    // The third text is the form that 3 selects, and it is empty. The unit gets no substitute from
    // the other forms or from the stored word, unlike an ingredient, which falls back.
    k.slwJednostki.Add({"lyzka", "lyzka", "", "lyzek", "lyzki"});
    const TSkladnik line = Line("", "lyzka", "groch");
    EXPECT_EQ(UnitWord(ParseIlosc("3"), &line, k), "");
}

TEST(UnitWord, LeavesTheQuantityUnreduced) {
    const TKolekcja k = Dictionaries();
    const TSkladnik line = Line("", "szklanka", "groch");
    // 4/2 has the value 2 and so gives "szklanki", but the choice must not leave the reduced
    // fraction behind in the caller's quantity.
    const TIlosc q{4, 2, false};
    EXPECT_EQ(UnitWord(q, &line, k), "szklanki");
    EXPECT_EQ(q.Licznik, 4);
    EXPECT_EQ(q.Mianownik, 2);
}

struct IngredientCase {
    const char* name;
    const char* quantity;
    const char* unit;
    const char* ingredient;
    const char* expected;
};

// A suite of its own, since the ingredient varies here as well as the unit.
class IngredientWordTest : public ::testing::TestWithParam<IngredientCase> {};

TEST_P(IngredientWordTest, PicksTheForm) {
    const IngredientCase& c = GetParam();
    // An empty unit matters here: it means the ingredient is counted directly and keeps its plain
    // name.
    const TSkladnik line = Line("", c.unit, c.ingredient);
    EXPECT_EQ(IngredientWord(ParseIlosc(c.quantity), line, Dictionaries()), c.expected);
}

// A name is inflected only when there is a unit, a quantity other than zero and a dictionary entry
// in the same case. Exactly 1 gives "grochu"; anything else, 1/2 included, gives "grochow", so
// fractions go with the plural here although units treat them separately. When the wanted form is
// empty the other one is used, as "tylkoDlm" shows for 1 and "tylkoDlp" for 5; when both are empty
// the name stays.
INSTANTIATE_TEST_SUITE_P(
    Rules, IngredientWordTest,
    ::testing::Values(IngredientCase{"no_unit_keeps_name", "2", "", "groch", "groch"},
                      IngredientCase{"zero_keeps_name", "", "szklanka", "groch", "groch"},
                      IngredientCase{"unknown_keeps_name", "2", "szklanka", "fasola", "fasola"},
                      IngredientCase{"case_sensitive", "2", "szklanka", "Groch", "Groch"},
                      IngredientCase{"exactly_one_genitive_singular", "1", "szklanka", "groch",
                                     "grochu"},
                      IngredientCase{"two_genitive_plural", "2", "szklanka", "groch", "grochow"},
                      IngredientCase{"half_genitive_plural", "1/2", "szklanka", "groch", "grochow"},
                      IngredientCase{"one_and_a_half", "1 1/2", "szklanka", "groch", "grochow"},
                      IngredientCase{"only_plural_form", "1", "szklanka", "tylkoDlm", "DLM"},
                      IngredientCase{"only_singular_form", "5", "szklanka", "tylkoDlp", "DLP"},
                      IngredientCase{"no_genitive_forms", "5", "szklanka", "puste", "puste"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace solvarin
