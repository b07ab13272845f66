/*
 * Checks how amounts are written beside ingredient names in a recipe step, on one small recipe for
 * 4 portions. Kitchen supplies dictionaries and recipe in CP1250, while the test literals are
 * UTF-8, so steps are converted on the way in and results on the way back. The parameterised test
 * scales to 8 portions and compares whole sentences; the two later tests look at the raw mentions
 * and at kitchen measures. Each test builds its own Kitchen, so changing the recipe affects no
 * other test.
 */
#include "core/cooking/ingredient_mentions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"
#include "tests/render/fixtures.h"

namespace solvarin {
namespace {

using test::Line;

// Water in glasses, eggs counted, and a name of two words; one line lacks a dictionary entry.
struct Kitchen {
    TKolekcja dicts;
    TPrzepis recipe;
    Kitchen() {
        // The strings are the entry's name, nominative singular and plural, then genitive plural
        // and singular: 1 szklanka, 3 szklanki, 5 szklanek, 1/2 szklanki. Entries in plain ASCII
        // need no conversion.
        dicts.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
        dicts.slwJednostki.Add({"szt.", "sztuka", "sztuki", "sztuk", "sztuki"});
        dicts.slwJednostki.Add(
            C(TSlwJednostka{"łyżeczka", "łyżeczka", "łyżeczki", "łyżeczek", "łyżeczki"}));
        dicts.slwSkladniki.Add(C(TSlwSkladnik{"woda", "woda", "wody", "wody", "wody"}));
        dicts.slwSkladniki.Add(C(TSlwSkladnik{"jajko", "jajko", "jajka", "jajek", "jajka"}));
        dicts.slwSkladniki.Add(C(TSlwSkladnik{"cukier puder", "cukier puder", "cukry pudry",
                                              "cukru pudru", "cukru pudru"}));
        dicts.slwSkladniki.Add(C(TSlwSkladnik{"cukier", "cukier", "cukry", "cukrów", "cukru"}));
        recipe.porcje = ParseIlosc("4");
        // At 8 portions these double to 3 glasses of water, 4 eggs, 6 of the unitless icing sugar
        // and 1 glass of sugar. The salt has no amount to show and no dictionary entry.
        recipe.skladniki = {Line("1 1/2", "szklanka", "woda"), Line("2", "szt.", "jajko"),
                            Line("3", "", U("cukier puder")), Line("1/2", "szklanka", "cukier"),
                            Line("", "", U("sól"))};
    }
    // Works on its by-value copy and converts all five strings, because a form left in UTF-8 would
    // not match the CP1250 step.
    template <class Entry> static Entry C(Entry e) {
        for (std::string* s : {&e.nazwa, &e.m_lp, &e.m_lm, &e.d_lm, &e.d_lp})
            *s = Utf8ToCp1250(*s);
        return e;
    }
    static std::string U(const char* utf8) { return Utf8ToCp1250(utf8); }
};

struct MentionCase {
    const char* name;
    const char* step;  // UTF-8
    const char* shown; // UTF-8, the step with amounts at 8 portions
};

class MentionTest : public ::testing::TestWithParam<MentionCase> {};

TEST_P(MentionTest, NamesTheAmountBesideTheIngredient) {
    Kitchen k;
    k.recipe.docelowa = ParseIlosc("8");
    const std::string shown =
        StepWithAmounts(Utf8ToCp1250(GetParam().step), k.recipe, k.dicts, Measures::AsWritten);
    EXPECT_EQ(Cp1250ToUtf8(shown), GetParam().shown);
}

// Amounts follow the use: a first whole mention gets the line's total, a repeated one gets
// nothing, and a mention with a measure of its own is left alone. Half the sugar is half of the
// scaled glass, hence 1/2 szklanki. Case names become test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Forms, MentionTest,
    ::testing::Values(
        MentionCase{"genitive", "Zagotuj wody.", "Zagotuj wody (3 szklanki)."},
        MentionCase{"nominative_capital", "Woda ma wrzeć.", "Woda (3 szklanki) ma wrzeć."},
        MentionCase{"plural_forms", "Jajka wbij, potem resztę jajek.",
                    "Jajka (4 szt.) wbij, potem resztę jajek."},
        MentionCase{"longest_name_wins", "Dodaj cukru pudru i cukru.",
                    "Dodaj cukru pudru (6) i cukru (1 szklanka)."},
        MentionCase{"inside_a_word_is_no_mention", "Wodnista masa bez wodyx.",
                    "Wodnista masa bez wodyx."},
        MentionCase{"no_amount_no_parentheses", "Posól, sól do smaku.", "Posól, sól do smaku."},
        MentionCase{"other_case_forms_are_not_found", "Posyp cukrem.", "Posyp cukrem."},
        MentionCase{"a_smaller_container_is_its_own_measure",
                    "Rozpuść drożdże w szklance wody, potem dolej wody.",
                    "Rozpuść drożdże w szklance wody, potem dolej wody (3 szklanki)."},
        MentionCase{"a_measure_of_its_own", "Wlej pół szklanki wody.", "Wlej pół szklanki wody."},
        MentionCase{"a_pinch_is_its_own_measure", "Ubij ze szczyptą cukru.",
                    "Ubij ze szczyptą cukru."},
        MentionCase{"an_adjective_between", "Wlej szklankę ciepłej wody.",
                    "Wlej szklankę ciepłej wody."},
        MentionCase{"the_lines_own_amount_takes_it_whole", "Wlej 1 1/2 szklanki wody.",
                    "Wlej 1 1/2 szklanki wody (3 szklanki)."},
        MentionCase{"the_half_shows_the_half", "Posyp połową cukru, a resztę cukru dodaj.",
                    "Posyp połową cukru (1/2 szklanki), a resztę cukru dodaj."},
        MentionCase{"the_rest_gets_none", "Dodaj resztę cukru i jajka.",
                    "Dodaj resztę cukru i jajka (4 szt.)."},
        MentionCase{"a_bare_name_with_an_adjective_is_whole", "Wlej ciepłej wody.",
                    "Wlej ciepłej wody (3 szklanki)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mentions, PlacesAndLinesOfEveryMention) {
    Kitchen k;
    // "Wodę" is the accusative, which is not among the four stored forms, so the first mention is
    // "wody". Offsets count CP1250 bytes and must be applied to the converted step.
    const std::string step = Utf8ToCp1250("Wodę? Nie: wody i jajko.");
    const std::vector<Mention> m = FindMentions(step, k.recipe, k.dicts);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(step.substr(m[0].begin, m[0].length), "wody");
    EXPECT_EQ(m[0].line, 0u);
    EXPECT_EQ(step.substr(m[1].begin, m[1].length), "jajko");
    EXPECT_EQ(m[1].line, 1u);
}

TEST(Mentions, KitchenAmountsWhenAsked) {
    Kitchen k;
    // 3/64 of a glass is awkward to measure, so the expected text is in teaspoons; the łyżeczka
    // entry supplies the word form.
    k.recipe.skladniki[0].ilosc = ParseIlosc("3/64");
    EXPECT_EQ(Cp1250ToUtf8(MentionAmount(k.recipe.skladniki[0], ParseIlosc("1"), k.dicts,
                                         Measures::Kitchen)),
              "2 1/2 łyżeczki");
}

} // namespace
} // namespace solvarin
