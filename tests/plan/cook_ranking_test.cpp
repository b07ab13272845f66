#include "core/plan/cook_ranking.h"

#include <gtest/gtest.h>

#include "plan_fixtures.h"

namespace solvarin {
namespace {

using test::L;
using test::Recipe;
using test::W;

// Five recipes: two tie on one missing ingredient, one needs only staples beside what is at
// hand, one uses nothing at hand, one keeps its ingredients in the description.
TKolekcja Shelf() {
    TKolekcja k;
    k.przepisy = {
        Recipe("Żurek", "4", {L("1", "l", "zakwas"), L("20", "dag", "kiełbasa"), L("", "", "sól")}),
        Recipe("Jajecznica", "1", {L("3", "szt.", "jajko"), L("", "", "sól"), L("", "", "pieprz")}),
        Recipe("Ćwikła", "4", {L("1", "kg", "buraki"), L("1", "łyżka", "chrzan")}),
        Recipe("Omlet", "1",
               {L("2", "szt.", "Jajko"), L("1", "łyżka", "mąka"), L("", "", "jajko")}),
        Recipe("Placek", "1", {}),
        Recipe("Bigos", "8", {L("1", "kg", "kapusta"), L("50", "dag", "kiełbasa")}),
    };
    return k;
}

std::vector<std::string> Names(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8)
        out.push_back(W(s));
    return out;
}

TEST(RankByMissing, FewestMissingFirstThenPolishOrderOfTitles) {
    const TKolekcja k = Shelf();
    const std::vector<CookRank> ranks =
        RankByMissing(k, Names({"JAJKO", "kiełbasa"}), DefaultStaples());
    // Jajecznica lacks nothing (salt and pepper are staples); Omlet lacks the flour once
    // however its lines spell the egg; Bigos and Żurek tie on one, in Polish order.
    const std::vector<CookRank> expected = {
        {1, {}}, {5, Names({"kapusta"})}, {3, Names({"mąka"})}, {0, Names({"zakwas"})}};
    EXPECT_EQ(ranks, expected);
}

TEST(RankByMissing, OnlyRecipesThatUseSomethingAtHand) {
    const TKolekcja k = Shelf();
    EXPECT_TRUE(RankByMissing(k, {}, DefaultStaples()).empty());
    // Salt at hand is a staple and so is no reason to list a recipe.
    EXPECT_TRUE(RankByMissing(k, Names({"sól"}), DefaultStaples()).empty());
    // A changed staple list: salt counts as an ingredient, pepper is now missing; the two tie
    // on two missing and so come in Polish order of their titles.
    const std::vector<CookRank> ranks = RankByMissing(k, Names({"sól"}), {});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0], (CookRank{1, Names({"jajko", "pieprz"})}));
    EXPECT_EQ(ranks[1], (CookRank{0, Names({"zakwas", "kiełbasa"})}));
}

TEST(MissingText, CountAndNames) {
    EXPECT_EQ(MissingText({0, {}}), "niczego nie brakuje");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana"})})), "brakuje 1: śmietana");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana", "koperek"})})),
              "brakuje 2: śmietana, koperek");
}

} // namespace
} // namespace solvarin
