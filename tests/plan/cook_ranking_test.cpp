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

// What the shelf's lines hold: eggs, flour with gluten, meat; the żurek's zakwas is unknown.
NutritionTable ShelfTable() {
    return NutritionTable::Parse(
        W("jajko\t140\t12\t10\t3\t1\t0\t0\t0.4\t100\t100\t\tjaja\tzwierzęce\tx\n"
          "mąka\t300\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\t\tgluten\t\tx\n"
          "kiełbasa\t300\t15\t25\t9\t1\t0\t0\t2\t100\t100\t\t\tmięso\tx\n"
          "kapusta\t25\t1\t0\t0\t5\t3\t2\t0\t100\t100\t\t\t\tx\n"
          "sól\t0\t0\t0\t0\t0\t0\t0\t100\t100\t100\t\t\t\tx\n"
          "pieprz\t250\t10\t3\t1\t60\t1\t25\t0\t100\t100\t\t\t\tx\n"));
}

// What someone cannot eat leaves its recipes out of the ranking before it is ordered; a recipe
// with a line the table does not know is left out as soon as anything is, since that line may
// hold it.
TEST(RankByMissing, LeavesOutWhatSomeoneCannotEat) {
    const TKolekcja k = Shelf();
    const NutritionTable table = ShelfTable();
    const auto leaving = [&](std::initializer_list<Allergen> allergens,
                             std::initializer_list<Diet> diets = {}) {
        CookLeaveOut out{{}, &table};
        for (Allergen a : allergens)
            out.food.Avoid(a);
        for (Diet d : diets)
            out.food.Require(d);
        return out;
    };
    const std::vector<std::string> have = Names({"JAJKO", "kiełbasa"});
    const struct {
        const char* name;
        CookLeaveOut leaveOut;
        std::vector<CookRank> ranks;
    } cases[] = {
        {"nothing_left_out",
         leaving({}),
         {{1, {}}, {5, Names({"kapusta"})}, {3, Names({"mąka"})}, {0, Names({"zakwas"})}}},
        {"without_eggs", leaving({Allergen::Eggs}), {{5, Names({"kapusta"})}}},
        {"without_gluten", leaving({Allergen::Gluten}), {{1, {}}, {5, Names({"kapusta"})}}},
        {"gluten_and_eggs", leaving({Allergen::Gluten, Allergen::Eggs}), {{5, Names({"kapusta"})}}},
        {"vegetarian", leaving({}, {Diet::Vegetarian}), {{1, {}}, {3, Names({"mąka"})}}},
        {"no_table_vouches_for_none", CookLeaveOut{leaving({Allergen::Milk}).food, nullptr}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankByMissing(k, have, DefaultStaples(), c.leaveOut), c.ranks) << c.name;
}

TEST(RankAndMarkHits, EverythingLeftOutKeepsTheEarlierHits) {
    TKolekcja k = Shelf();
    k.przepisy[2].znaleziony = true;
    const NutritionTable table = ShelfTable();
    CookLeaveOut leaveOut{{}, &table};
    leaveOut.food.Require(Diet::Vegan);
    EXPECT_TRUE(RankAndMarkHits(k, Names({"JAJKO"}), DefaultStaples(), leaveOut).empty());
    EXPECT_EQ(Hits(k), (std::vector<bool>{false, false, true, false, false, false}));
}

TEST(MissingText, CountAndNames) {
    EXPECT_EQ(MissingText({0, {}}), "niczego nie brakuje");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana"})})), "brakuje 1: śmietana");
    EXPECT_EQ(Cp1250ToUtf8(MissingText({0, Names({"śmietana", "koperek"})})),
              "brakuje 2: śmietana, koperek");
}

} // namespace
} // namespace solvarin
