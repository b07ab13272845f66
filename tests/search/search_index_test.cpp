/*
 * Checks the index that searches use and the searches run through it. The index gives equal names
 * a shared id, lists the recipes for an id and matches text within titles. RunSearch takes a kept
 * index or does without one, marks the hits in znaleziony and returns how many recipes are flagged
 * afterwards. The result must depend on the collection being searched, even when the index was
 * built from another.
 */
#include "core/search/search_index.h"

#include <gtest/gtest.h>

#include "core/search/search.h"
#include "recipe_builder.h"

namespace solvarin {
namespace {

using testing::Recipe;

TEST(SearchIndex, TitleMatchesStayInsideOneTitle) {
    TKolekcja k;
    // The empty title between "ab" and "cd" must keep its own place in the result without letting
    // its neighbours run together.
    for (const char* t : {"ab", "", "cd", "zupa", "Zupa zupa", "a"})
        k.przepisy.push_back(Recipe(t));
    const SearchIndex index(k);
    // The result has one flag per title in collection order. "DZ" would match "cd" joined to
    // "zupa", and the empty key matches every title, the empty one included.
    struct Case {
        const char* key; // already upper-cased
        std::vector<char> hits;
    } cases[] = {
        {"BC", {0, 0, 0, 0, 0, 0}}, // "ab" + "cd" joined would match
        {"DZ", {0, 0, 0, 0, 0, 0}}, {"AB", {1, 0, 0, 0, 0, 0}}, {"ZUPA", {0, 0, 0, 1, 1, 0}},
        {"A", {1, 0, 0, 1, 1, 1}}, // the last title, up to the end of the keys
        {"", {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(index.TitlesContaining(c.key), c.hits) << c.key;
}

TEST(SearchIndex, NamesEqualUnderTheAsciiRuleShareAnId) {
    TKolekcja k;
    k.przepisy.push_back(Recipe("a", {"Zupy", "\xBFurki"}, {"jajka"}));
    k.przepisy.push_back(Recipe("b", {"ZUPY", "\xAFurki"}, {"JAJKA", ""}));
    const SearchIndex index(k);
    EXPECT_EQ(index.CategoryIds(0)[0], index.CategoryIds(1)[0]);
    // These names differ only in the case of a Polish letter, which the ASCII rule does not fold.
    EXPECT_NE(index.CategoryIds(0)[1], index.CategoryIds(1)[1]);
    EXPECT_EQ(index.LineIds(0)[0], index.LineIds(1)[0]);
    EXPECT_EQ(index.FindCategory("zupy"), index.CategoryIds(0)[0]);
    EXPECT_EQ(index.FindIngredient("mleko"), SearchIndex::kNoId);
    EXPECT_EQ(index.CategoryIdCount(), 3u);
    // "jajka" and the empty name make two; the empty name gets an id like any other, while the
    // unknown "mleko" adds none.
    EXPECT_EQ(index.IngredientIdCount(), 2u);
}

TEST(SearchIndex, KeptIndexGivesTheSameFlagsAsAOneOffSearch) {
    TKolekcja k;
    k.przepisy.push_back(Recipe("Zupa", {"Zupy"}, {"woda"}));
    k.przepisy.push_back(Recipe("Sernik", {"Ciasta"}, {"twar\xF3g"}));
    k.przepisy.push_back(Recipe("Zupa mleczna", {"zupy"}, {"mleko"}));
    const SearchIndex index(k);
    SearchCriteria zupy;
    zupy.categories = {"ZUPY"};
    EXPECT_EQ(RunSearch(k, zupy, index), 2u);
    SearchCriteria sernik;
    sernik.name = "SERNIK";
    sernik.replacePrevious = false;
    // With replacePrevious off the earlier flags stay, so the count is the two soups plus this one
    // hit. Switching it on clears them and leaves 1.
    EXPECT_EQ(RunSearch(k, sernik, index), 3u);
    sernik.replacePrevious = true;
    EXPECT_EQ(RunSearch(k, sernik, index), 1u);
    EXPECT_TRUE(k.przepisy[1].znaleziony);
}

TEST(SearchIndex, IndexOfAnotherCollectionIsIgnored) {
    TKolekcja other;
    other.przepisy.push_back(Recipe("Zupa"));
    // In this index "Zupa" is at position 0, where the searched collection has "Sernik"; trusting
    // it would flag the wrong recipe.
    const SearchIndex stale(other);
    TKolekcja k;
    k.przepisy.push_back(Recipe("Sernik"));
    k.przepisy.push_back(Recipe("Zupa"));
    SearchCriteria c;
    c.name = "zupa";
    EXPECT_EQ(RunSearch(k, c, stale), 1u);
    EXPECT_TRUE(k.przepisy[1].znaleziony);
}

TEST(SearchIndex, ValueNoRecipeHasFindsNothing) {
    TKolekcja k;
    TPrzepis r = Recipe("a");
    r.tervina = "polska";
    k.przepisy.push_back(r);
    SearchCriteria c;
    c.cuisine = "czeska";
    EXPECT_EQ(RunSearch(k, c), 0u);
    // Drops the cuisine condition, so the second search rests on the category and ingredient names
    // alone, which are unknown too.
    c.cuisine.reset();
    c.categories = {"Zupy"};
    c.ingredients = {"jajka"};
    EXPECT_EQ(RunSearch(k, c), 0u);
}

TEST(SearchIndex, RecipesOfANameAreListedOncePerOccurrenceInCollectionOrder) {
    TKolekcja k;
    k.przepisy.push_back(Recipe("a", {"Zupy"}, {"jajka", "mleko", "Jajka"}));
    k.przepisy.push_back(Recipe("b", {}, {}));
    k.przepisy.push_back(Recipe("c", {"zupy", "ZUPY"}, {"mleko"}));
    k.przepisy.push_back(Recipe("d", {"Ciasta"}, {"JAJKA"}));
    const SearchIndex index(k);
    using Positions = std::basic_string<uint32_t>;
    // Recipe 0 has the name on two lines, "jajka" and "Jajka", so its position comes twice. Code
    // that needs each recipe once has to allow for such repeats, which stand next to each other.
    EXPECT_EQ(Positions(index.RecipesWithIngredient(index.FindIngredient("jajka"))),
              (Positions{0, 0, 3}));
    EXPECT_EQ(Positions(index.RecipesWithIngredient(index.FindIngredient("mleko"))),
              (Positions{0, 2}));
    EXPECT_EQ(Positions(index.RecipesWithCategory(index.FindCategory("zupy"))),
              (Positions{0, 2, 2}));
    EXPECT_EQ(Positions(index.RecipesWithCategory(index.FindCategory("ciasta"))), (Positions{3}));
}

TEST(SearchIndex, CountsStayPerRecipeAcrossACollection) {
    TKolekcja k;
    k.przepisy.push_back(Recipe("a", {"Zupy", "Wigilia"}, {"jajka", "mleko"}));
    k.przepisy.push_back(Recipe("b", {"Zupy"}, {"jajka", "jajka"}));
    k.przepisy.push_back(Recipe("c", {"Wigilia"}, {"mleko"}));
    k.przepisy.push_back(Recipe("d", {"zupy", "ZUPY"}, {"cukier"}));
    const SearchIndex index(k);
    SearchCriteria c;
    // Matching lines are counted per recipe and measured against the two names asked for. Recipe c
    // has one such line and stays out; a count carried over from its neighbour would let it in.
    c.ingredients = {"jajka", "mleko"};
    c.allIngredients = true;
    EXPECT_EQ(RunSearch(k, c, index), 2u); // a by both names, b by one name on two lines
    EXPECT_FALSE(k.przepisy[2].znaleziony);
    // Fresh criteria replace the earlier result: b loses its flag, so the next count is 2 and not
    // 3.
    c = {};
    c.categories = {"zupy", "wigilia"};
    c.allCategories = true;
    EXPECT_EQ(RunSearch(k, c, index), 2u); // a by both, d by one category given twice
    EXPECT_TRUE(k.przepisy[0].znaleziony);
    EXPECT_TRUE(k.przepisy[3].znaleziony);
}

} // namespace
} // namespace solvarin
