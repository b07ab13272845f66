/*
 * Checks the rules a recipe page is built from, each on its own and without a template file:
 * removing a table row, the scaling factor, the category and description texts, and the ingredient
 * table. The table has two forms. Form A shows the recipe's ingredient lines, multiplied by the
 * factor the caller passes; form B is used when there are none and shows the block embedded in the
 * description.
 */
#include "core/render/page_rules.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;

struct RowCase {
    const char* name;
    const char* text;
    const char* expected;
};

class RemoveRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RemoveRowTest, RemovesOnlyTheFirstRow) {
    // The row runs from the nearest "<tr" before the first placeholder to the first "</tr>" after
    // it. If either end or the placeholder is missing, the text comes back unchanged.
    EXPECT_EQ(RemoveRow(GetParam().text, "{autor}"), GetParam().expected);
}

// The two ends are matched differently: the start only in small letters, the end in either case.
// The start is also matched as a bare prefix, so in "a<track>{autor}</tr>b" the track tag counts
// as a row start and "ab" is left. Templates rely on these details, so a stricter tag match would
// change pages.
INSTANTIATE_TEST_SUITE_P(
    Traps, RemoveRowTest,
    ::testing::Values(
        RowCase{"plain_row", "<table><tr><td>{autor}</td></tr></table>", "<table></table>"},
        RowCase{"nearest_row_start", "<tr><td>a</td></tr><tr class=\"x\"><td>{autor}</td></tr>!",
                "<tr><td>a</td></tr>!"},
        RowCase{"no_row_start_before", "<td>{autor}</td></tr>", "<td>{autor}</td></tr>"},
        RowCase{"capital_row_start_is_not_one", "<TR><td>{autor}</td></tr>",
                "<TR><td>{autor}</td></tr>"},
        RowCase{"row_start_after_only", "{autor}<tr></tr>", "{autor}<tr></tr>"},
        RowCase{"no_row_end", "<tr><td>{autor}</td>", "<tr><td>{autor}</td>"},
        RowCase{"capital_row_end", "a<tr><td>{autor}</td></TR>b", "ab"},
        RowCase{"mixed_case_row_end", "a<tr>{autor}</Tr>b", "ab"},
        RowCase{"row_start_prefix_of_other_tag", "a<track>{autor}</tr>b", "ab"},
        RowCase{"second_occurrence_stays", "<tr>{autor}</tr>\n<tr>{autor}</tr>",
                "\n<tr>{autor}</tr>"},
        RowCase{"absent_placeholder", "<tr>{tytul}</tr>", "<tr>{tytul}</tr>"}),
    [](const auto& info) { return std::string(info.param.name); });

// 6 chosen for 4 portions is 6/4, written in lowest terms as 1 1/2.
TEST(ScalingFactor, ChosenOverRecipePortions) {
    TPrzepis r;
    r.porcje = ParseIlosc("4");
    r.docelowa = ParseIlosc("6");
    TIlosc f = ScalingFactor(r);
    EXPECT_EQ(f.ToText(), "1 1/2");
    EXPECT_EQ(r.porcje, ParseIlosc("4")); // untouched, not even reduced
}

// A zero on either side means there is nothing to scale by: no number chosen, or no portions to
// divide by. The factor 1 leaves the quantities as written and avoids a division by zero.
TEST(ScalingFactor, OneWhenEitherIsZero) {
    TPrzepis noChoice;
    noChoice.porcje = ParseIlosc("4");
    TPrzepis noPortions;
    noPortions.docelowa = ParseIlosc("8");
    EXPECT_EQ(ScalingFactor(noChoice), ParseIlosc("1"));
    EXPECT_EQ(ScalingFactor(noPortions), ParseIlosc("1"));
}

TEST(CategoriesText, CommaBetweenFullStopAfterLastTrailingSpace) {
    TPrzepis r;
    EXPECT_EQ(CategoriesText(r), "");
    // The trailing space belongs to the text, but an empty list gives no full stop and no space.
    r.kategorie = {{"A"}};
    EXPECT_EQ(CategoriesText(r), "A. ");
    r.kategorie = {{"Zupy"}, {"Szybkie"}};
    EXPECT_EQ(CategoriesText(r), "Zupy, Szybkie. ");
}

TEST(DescriptionOf, EveryPieceEndsInCrLf) {
    TPrzepis r;
    EXPECT_EQ(DescriptionOf(r), "");
    // An empty piece is an empty line of the description and must not be skipped.
    r.opis = {"a", "", "b"};
    EXPECT_EQ(DescriptionOf(r), "a\r\n\r\nb\r\n");
}

struct BlockCase {
    const char* name;
    const char* description;
    const char* embedded;
    const char* remaining;
};

class DescriptionBlockTest : public ::testing::TestWithParam<BlockCase> {};

// Two functions read the same description, and their results have to fit together: what one
// returns as ingredients the other cuts out, markers included.
TEST_P(DescriptionBlockTest, SplitsOffTheBlock) {
    EXPECT_EQ(EmbeddedIngredientText(GetParam().description), GetParam().embedded);
    EXPECT_EQ(DescriptionText(GetParam().description), GetParam().remaining);
}

// Only a closed pair of $$ counts, and only the first one. An unclosed marker leaves the
// description whole. A pair without the colon is still cut out but yields no ingredients:
// "a$$b$$c" becomes "ac". Spaces and line ends around the block stay, so "Na $$:...$$ ciasto."
// keeps two spaces.
INSTANTIATE_TEST_SUITE_P(
    Markers, DescriptionBlockTest,
    ::testing::Values(BlockCase{"block", "Na $$:1 kg maki, 2 jajka$$ ciasto.\r\n",
                                "1 kg maki, 2 jajka", "Na  ciasto.\r\n"},
                      BlockCase{"no_markers", "Piec.\r\n", "", "Piec.\r\n"},
                      BlockCase{"unclosed_block", "a $$:b\r\n", "", "a $$:b\r\n"},
                      BlockCase{"empty_block", "a$$:$$b", "", "ab"},
                      BlockCase{"block_without_colon", "a$$b$$c", "", "ac"},
                      BlockCase{"second_block_stays", "$$:x$$ $$:y$$", "x", " $$:y$$"},
                      BlockCase{"block_over_lines", "$$:a,\r\nb$$\r\n", "a,\r\nb", "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IngredientTable, FormAScalesAndAddsRemarkCellOnlyWhenGiven) {
    const TKolekcja k = Dictionaries();
    TPrzepis r;
    // Doubled, 1 1/2 becomes 3 and 1/4 becomes 1/2. The "x" is no number, so its cell is empty and
    // its words stay as written. Words that are not in the dictionaries, such as "boczek", are
    // left alone too.
    r.skladniki = {Line("1 1/2", "szklanka", "groch", "suchy"), Line("1/4", "kg", "boczek"),
                   Line("x", "szczypta", "sol")};
    const TIlosc two = ParseIlosc("2");
    // The row without a remark has three cells, not an empty fourth.
    EXPECT_EQ(IngredientTable(r, two, k),
              "<table>"
              "<tr><td>3</td><td>szklanki</td><td>grochow</td><td>suchy</td></tr>"
              "<tr><td>1/2</td><td>kg</td><td>boczek</td></tr>"
              "<tr><td></td><td>szczypta</td><td>sol</td></tr>"
              "</table>");
    EXPECT_EQ(r.skladniki[0].ilosc, ParseIlosc("1 1/2")); // the stored quantity is a copy's
}

TEST(IngredientTable, FormBOneCellPerItemUnscaled) {
    TPrzepis r;
    // Items are split at a comma followed by a space, so "2 jajka,sol" stays one cell. The factor
    // 3 must not change the numbers, which are plain text here.
    r.opis = {"Ciasto: $$:1 kg maki, 2 jajka,sol$$", "Wymieszac."};
    EXPECT_EQ(IngredientTable(r, ParseIlosc("3"), Dictionaries()),
              "<table><tr><td>1 kg maki</td></tr><tr><td>2 jajka,sol</td></tr></table>");
}

TEST(IngredientTable, FormBWithoutBlockIsOneEmptyCell) {
    TPrzepis r;
    r.opis = {"Wymieszac."};
    // No block gives one empty item rather than a table without rows.
    EXPECT_EQ(IngredientTable(r, ParseIlosc("1"), Dictionaries()),
              "<table><tr><td></td></tr></table>");
}

} // namespace
} // namespace solvarin
