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

std::vector<bool> Hits(const TKolekcja& k) {
    std::vector<bool> hits;
    for (const TPrzepis& r : k.przepisy)
        hits.push_back(r.znaleziony);
    return hits;
}

// The ranked recipes become the hits the recipe list shows, and only they; a ranking with no
// recipe leaves the last search's hits alone.
TEST(RankAndMarkHits, TheRankedRecipesAreTheHitsAndNoOthers) {
    const struct {
        const char* name;
        std::vector<std::string> have;
        std::vector<bool> hitsBefore;
        std::vector<bool> hitsAfter;
    } cases[] = {
        {"ranked_replace_earlier_hits",
         Names({"JAJKO", "kiełbasa"}),
         {false, false, true, false, true, false},
         {true, true, false, true, false, true}},
        {"nothing_ranked_keeps_hits",
         Names({"sól"}),
         {false, false, true, false, true, false},
         {false, false, true, false, true, false}},
    };
    for (const auto& c : cases) {
        TKolekcja k = Shelf();
        for (std::size_t i = 0; i < k.przepisy.size(); ++i)
            k.przepisy[i].znaleziony = c.hitsBefore[i];
        const std::vector<CookRank> ranks = RankAndMarkHits(k, c.have, DefaultStaples());
        EXPECT_EQ(ranks, RankByMissing(Shelf(), c.have, DefaultStaples())) << c.name;
        EXPECT_EQ(Hits(k), c.hitsAfter) << c.name;
    }
}

TEST(MissingText, CountAndNames) {
    EXPECT_EQ(MissingText({0, {}}), "niczego nie brakuje");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana"})})), "brakuje 1: śmietana");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana", "koperek"})})),
              "brakuje 2: śmietana, koperek");
}

} // namespace
} // namespace solvarin
