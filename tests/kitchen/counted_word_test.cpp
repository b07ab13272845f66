// Counted ingredients in kitchen amounts: the unit "szt." dropped, the name inflected.
#include "core/words/word_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/render/ingredient_cells.h"
#include "core/text/text.h"
#include "tests/render/fixtures.h"

namespace solvarin {
namespace {

using test::Line;

// Each row holds the key, then the forms for one, for two to four, for five and more, and after a
// fraction. With ziemniaki, 1 gives ziemniak, 5 gives ziemniakow and 1/2 gives ziemniaka.
TKolekcja CountedDictionaries() {
    TKolekcja k;
    k.slwJednostki.Add({"szt.", "sztuka", "sztuki", "sztuk", "sztuki"});
    k.slwJednostki.Add({"g", "gram", "gramy", "gramow", "grama"});
    // The forms for two and after a fraction are the same word here, so only the rows below can
    // show that the two columns are not mixed up.
    k.slwSkladniki.Add({"jajko", "jajko", "jajka", "jajek", "jajka"});
    // One genitive for both numbers, as Polish has it for this word.
    k.slwSkladniki.Add({"pomarancza", "pomarancza", "pomarancze", "pomaranczy", "pomaranczy"});
    // A key in the plural still counts from its singular.
    k.slwSkladniki.Add({"ziemniaki", "ziemniak", "ziemniaki", "ziemniakow", "ziemniaka"});
    // An entry without forms must behave like a missing one: CountedWord gives an empty string,
    // and the line keeps its "szt." instead of losing its name.
    k.slwSkladniki.Add({"bez form", "", "", "", ""});
    return k;
}

struct CountedCase {
    const char* name;
    const char* count;
    const char* ingredient;
    const char* expected; // empty: no counted form, the line stays as written
};

class CountedWordTest : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedWordTest, InflectsByTheNumber) {
    const CountedCase& c = GetParam();
    const TKolekcja k = CountedDictionaries();
    // The line's own quantity is left empty because the number to agree with comes in as the first
    // argument.
    EXPECT_EQ(CountedWord(ParseIlosc(c.count), Line("", "szt.", c.ingredient), k), c.expected);
}

// The last two digits decide: 12 and 112 take the form for five although they end in 2, while 22
// takes the form for two. A mixed number such as 1 1/2 goes by its fraction, not by its whole
// part.
INSTANTIATE_TEST_SUITE_P(
    Forms, CountedWordTest,
    ::testing::Values(
        CountedCase{"one", "1", "jajko", "jajko"}, CountedCase{"two", "2", "jajko", "jajka"},
        CountedCase{"five", "5", "jajko", "jajek"}, CountedCase{"twelve", "12", "jajko", "jajek"},
        CountedCase{"twenty_two", "22", "jajko", "jajka"},
        CountedCase{"hundred_twelve", "112", "jajko", "jajek"},
        CountedCase{"half", "1/2", "jajko", "jajka"},
        CountedCase{"one_and_a_half", "1 1/2", "jajko", "jajka"},
        CountedCase{"one_genitive_after_a_fraction", "1/2", "pomarancza", "pomaranczy"},
        CountedCase{"one_genitive_after_five", "5", "pomarancza", "pomaranczy"},
        CountedCase{"plural_key_after_five", "5", "ziemniaki", "ziemniakow"},
        CountedCase{"plural_key_after_a_fraction", "1/2", "ziemniaki", "ziemniaka"},
        CountedCase{"plural_key_one", "1", "ziemniaki", "ziemniak"},
        CountedCase{"empty_form", "2", "bez form", ""},
        CountedCase{"not_in_dictionary", "2", "gruszka", ""},
        CountedCase{"zero", "0", "jajko", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CellsCase {
    const char* name;
    const char* quantity;
    const char* unit;
    const char* ingredient;
    // Multiplies the quantity before any rounding, so 2 with 5/2 is shown as 5.
    const char* factor;
    const char* cells; // quantity|unit|name
};

class KitchenCellsTest : public ::testing::TestWithParam<CellsCase> {};

TEST_P(KitchenCellsTest, WritesTheLine) {
    const CellsCase& c = GetParam();
    const TKolekcja k = CountedDictionaries();
    // The name agrees with the amount shown, not the exact one: 1 egg times 1/5 is shown as 1 and
    // so reads jajko.
    const IngredientCells cells = LineCells(Line(c.quantity, c.unit, c.ingredient),
                                            ParseIlosc(c.factor), k, Measures::Kitchen);
    EXPECT_EQ(cells.quantity + "|" + cells.unit + "|" + cells.name, c.cells);
}

// Grams are scaled first and rounded after: 500 times 9/32 is 140 5/8, shown as 140. The half
// egg's text is split after \xB9 because the next letter, c, is a hex digit and would be read into
// the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, KitchenCellsTest,
    ::testing::Values(CellsCase{"eggs_counted", "2", "szt.", "jajko", "5/2", "5||jajek"},
                      CellsCase{"egg_fifth_is_one_egg", "1", "szt.", "jajko", "1/5", "1||jajko"},
                      CellsCase{"half_an_egg_says_how", "1", "szt.", "jajko", "1/2",
                                "1/2||jajka (rozm\xB9"
                                "ci\xE6 i odmierzy\xE6 po\xB3ow\xEA)"},
                      CellsCase{"oranges_counted", "2", "szt.", "pomarancza", "3", "6||pomaranczy"},
                      CellsCase{"empty_form_keeps_the_unit", "2", "szt.", "bez form", "1",
                                "2|szt.|bez form"},
                      CellsCase{"unknown_ingredient_keeps_the_unit", "1", "szt.", "gruszka", "2",
                                "2|szt.|gruszka"},
                      CellsCase{"grams", "500", "g", "pomarancza", "9/32", "140|g|pomaranczy"},
                      CellsCase{"zero_as_written", "", "g", "jajko", "3", "|g|jajko"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without kitchen rounding the exact 1/5 stays and so does "szt.", and after a unit the name takes
// the form listed for five and more. The same egg in kitchen measures reads "1||jajko".
TEST(KitchenCells, AsWrittenIsTheExactLine) {
    const TKolekcja k = CountedDictionaries();
    const IngredientCells cells =
        LineCells(Line("1", "szt.", "jajko"), ParseIlosc("1/5"), k, Measures::AsWritten);
    EXPECT_EQ(cells.quantity + "|" + cells.unit + "|" + cells.name, "1/5|szt.|jajek");
}

} // namespace
} // namespace solvarin
