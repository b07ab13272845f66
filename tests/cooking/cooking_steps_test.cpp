/*
 * Checks how a recipe's description is cut into the steps shown while cooking. SplitSteps takes
 * Windows-1250 text, breaks it at line ends and cuts paragraphs of more than sixty words at
 * sentence ends; RecipeSteps does the same for the description pieces of a recipe, which are page
 * text with tags and entities. The table of cases covers the first and the two tests at the end
 * the second.
 */
#include "core/cooking/cooking_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/text.h"

namespace solvarin {
namespace {

// The cases are written in UTF-8, so the text is converted on the way in and each step on the way
// out.
std::vector<std::string> Steps(const std::string& utf8) {
    std::vector<std::string> out;
    for (const std::string& s : SplitSteps(Utf8ToCp1250(utf8)))
        out.push_back(Cp1250ToUtf8(s));
    return out;
}

// n words "w1 w2 ..." ending with a full stop.
std::string Sentence(const std::string& first, int n) {
    // The first word counts towards n, so the loop adds only n - 1: Sentence("Ala", 3) gives "Ala
    // w1 w2."
    std::string s = first;
    for (int i = 1; i < n; ++i)
        s += " w" + std::to_string(i);
    return s + ".";
}

struct SplitCase {
    const char* name;
    std::string description;
    std::vector<std::string> steps;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheSteps) {
    EXPECT_EQ(Steps(GetParam().description), GetParam().steps);
}

// Two of these make 50 words and fit into one step, three make 75 and do not. kHuge has 70 without
// an inner sentence end, so it cannot be cut at all.
const std::string kLong1 = Sentence("Ala", 25);
const std::string kLong2 = Sentence("Basia", 25);
const std::string kLong3 = Sentence("Celina", 25);
const std::string kHuge = Sentence("Dorota", 70);

// In no_cut_before_lower_case the whole has 25 + 25 + 1 + 20 = 71 words. The stop before "potem"
// is no sentence end, so the only cut is after the first 25 words.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, SplitTest,
    ::testing::Values(
        SplitCase{
            "one_per_line", "Umyj śliwki.\r\nUsuń pestki.\r\n", {"Umyj śliwki.", "Usuń pestki."}},
        SplitCase{"blank_lines_and_spaces_dropped",
                  "  Umyj śliwki. \r\n\r\n   \r\nUsuń pestki.",
                  {"Umyj śliwki.", "Usuń pestki."}},
        SplitCase{"lone_lf_and_cr", "Raz.\nDwa.\rTrzy.", {"Raz.", "Dwa.", "Trzy."}},
        SplitCase{"embedded_block_left_out",
                  "$$:1 kg mąki, 2 jajka$$Zagnieć ciasto.\r\nUpiecz.\r\n",
                  {"Zagnieć ciasto.", "Upiecz."}},
        SplitCase{"empty", "", {}}, SplitCase{"only_the_block", "$$:1 kg mąki$$\r\n", {}},
        SplitCase{"sixty_words_stay_whole", Sentence("Ala", 60) + "\r\n", {Sentence("Ala", 60)}},
        SplitCase{"long_cut_at_sentence_ends",
                  kLong1 + " " + kLong2 + " " + kLong3 + "\r\n",
                  {kLong1 + " " + kLong2, kLong3}},
        SplitCase{"long_single_sentence_stays_whole", kHuge + " " + kLong1, {kHuge, kLong1}},
        SplitCase{"no_cut_before_lower_case",
                  kLong1 + " " + kLong2 + " potem " + Sentence("w", 20),
                  {kLong1, kLong2 + " potem " + Sentence("w", 20)}},
        SplitCase{
            "cut_before_polish_capital_and_digit",
            kLong1 + " " + kLong2 + " Łyżką " + Sentence("w", 20) + " 2 " + Sentence("x", 20),
            {kLong1 + " " + kLong2, "Łyżką " + Sentence("w", 20) + " 2 " + Sentence("x", 20)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Steps, RecipeStepsReadTheDescriptionPieces) {
    TPrzepis p;
    p.opis = {Utf8ToCp1250("Z mąki zagnieć ciasto."), "", Utf8ToCp1250("Gotuj 2 minuty.")};
    const std::vector<std::string> steps = RecipeSteps(p);
    // Three pieces give two steps because the empty one adds none.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(Cp1250ToUtf8(steps[1]), "Gotuj 2 minuty.");
}

TEST(Steps, RecipeStepsReadThePageTextAsTheCookDoes) {
    TPrzepis p;
    p.opis = {Utf8ToCp1250("Sól &amp; pieprz, &lt;b&gt; to nie tag."), "Raz<br/>dwa."};
    // Tags have to be handled before entities are decoded: the br splits a step, while the escaped
    // b must survive as visible text.
    const std::vector<std::string> steps = RecipeSteps(p);
    EXPECT_EQ(steps, (std::vector<std::string>{Utf8ToCp1250("Sól & pieprz, <b> to nie tag."), "Raz",
                                               "dwa."}));
}

} // namespace
} // namespace solvarin
