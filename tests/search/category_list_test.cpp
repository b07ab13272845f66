/*
 * Checks how categories are gathered from the recipes and how a chosen entry becomes a list of
 * recipes. BuildCategoryList takes names in the order met and puts an entry for the last search at
 * the end. FillRecipeList returns positions in the collection, chosen by caption in mode 0 and by
 * the znaleziony flag in the other modes tried. Names are compared ignoring the case of ASCII
 * letters only.
 */
#include "core/search/category_list.h"

#include <gtest/gtest.h>

#include "recipe_builder.h"

namespace solvarin {
namespace {

using testing::Recipe;

std::vector<std::string> Captions(const std::vector<CategoryEntry>& list) {
    std::vector<std::string> out;
    for (const CategoryEntry& e : list)
        out.push_back(e.caption);
    return out;
}

std::vector<std::string> Titles(const TKolekcja& k, const std::vector<std::size_t>& list) {
    std::vector<std::string> out;
    // at() throws for a position outside the collection, so a wrong index fails the test instead
    // of reading past the end.
    for (std::size_t i : list)
        out.push_back(k.przepisy.at(i).tytul);
    return out;
}

TEST(CategoryList, EmptyCollectionHoldsOnlyTheSearchEntry) {
    const TKolekcja k;
    const auto list = BuildCategoryList(k);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].caption, "[Ostatnie wyszukiwanie]");
    EXPECT_EQ(list[0].picture, 1);
}

TEST(CategoryList, SpellingFirstMetAndAsciiCaseMerged) {
    TKolekcja k;
    // "zupy" is met first and fixes the spelling; "Zupy" and "ZUPY" add no entry of their own.
    k.przepisy.push_back(Recipe("a", {"zupy", "Desery"}));
    k.przepisy.push_back(Recipe("b", {"Zupy", "desery", "Ciasta"}));
    // \xAF = Ż, \xBF = ż: Polish letters in different case stay two categories.
    k.przepisy.push_back(Recipe("c", {"\xAFurek", "\xBFurek", "ZUPY"}));
    // An empty name counts as a category and gets an entry, which is not the same as a recipe
    // without categories.
    k.przepisy.push_back(Recipe("d", {""}));
    const auto list = BuildCategoryList(k);
    EXPECT_EQ(Captions(list),
              (std::vector<std::string>{"zupy", "Desery", "Ciasta", "\xAFurek", "\xBFurek", "",
                                        "[Ostatnie wyszukiwanie]"}));
    // Writing i + 1 < size() leaves out the last entry without subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        EXPECT_EQ(list[i].picture, 0) << i;
    EXPECT_EQ(list.back().picture, 1);
}

TEST(CategoryList, CategoryListedUsesTheAsciiRule) {
    // "\xAFUREK" is found because only its ASCII letters differ in case; "\xBFurek" is not,
    // because its first byte differs.
    const std::vector<CategoryEntry> list = {{"Zupy", 0}, {"\xAFurek", 0}};
    struct Case {
        const char* name;
        bool listed;
    } cases[] = {{"Zupy", true},      {"zUPY", true},     {"Zupa", false}, {"\xAFurek", true},
                 {"\xBFurek", false}, {"\xAFUREK", true}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CategoryListed(list, c.name), c.listed) << c.name;
}

class FillRecipeListTest : public ::testing::Test {
protected:
    // The two "Rosol" recipes share a title, and the first carries the same category twice in
    // different case. This shows whether a recipe is listed twice and whether equal titles are
    // mixed up.
    void SetUp() override {
        k.przepisy.push_back(Recipe("Barszcz", {"zupy", "Wigilia"}));
        k.przepisy.push_back(Recipe("Sernik", {"Ciasta"}));
        k.przepisy.push_back(Recipe("Rosol", {"Zupy", "ZUPY"}));
        k.przepisy.push_back(Recipe("Rosol", {"zupy"}));
        k.przepisy.push_back(Recipe("Bez kategorii"));
        k.przepisy.push_back(Recipe("Zurek", {"\xBFurki"}));
        k.przepisy.push_back(Recipe("Pusta", {""}));
    }
    // Each test gets a new fixture object, so flags set in one test do not reach another.
    TKolekcja k;
};

TEST_F(FillRecipeListTest, CategoryModeListsEachRecipeOnceInCollectionOrder) {
    // The empty caption finds only "Pusta", whose category is an empty name, and not "Bez
    // kategorii", which has none.
    struct Case {
        const char* caption;
        std::vector<std::string> titles;
    } cases[] = {
        {"zupy", {"Barszcz", "Rosol", "Rosol"}},
        {"ZUPY", {"Barszcz", "Rosol", "Rosol"}},
        {"Wigilia", {"Barszcz"}},
        {"\xBFurki", {"Zurek"}},
        {"\xAFurki", {}},
        {"", {"Pusta"}},
        {"Nieznana", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Titles(k, FillRecipeList(k, 0, c.caption)), c.titles) << c.caption;
}

TEST_F(FillRecipeListTest, EntriesReferToTheirOwnRecipe) {
    const auto list = FillRecipeList(k, 0, "Zupy");
    ASSERT_EQ(list.size(), 3u);
    // Titles cannot tell the two "Rosol" recipes apart, so the positions themselves are checked.
    EXPECT_EQ(list[1], 2u);
    EXPECT_EQ(list[2], 3u);
}

TEST_F(FillRecipeListTest, SearchModeListsTheFlaggedRecipes) {
    // No recipe is flagged yet, so the list is empty.
    EXPECT_TRUE(FillRecipeList(k, 1, "[Ostatnie wyszukiwanie]").empty());
    k.przepisy[4].znaleziony = true; // a hit without any category is listed too
    // Flagged after recipe 4 but listed before it: the order is that of the collection.
    k.przepisy[1].znaleziony = true;
    EXPECT_EQ(Titles(k, FillRecipeList(k, 1, "")),
              (std::vector<std::string>{"Sernik", "Bez kategorii"}));
    // Mode 7 acts like mode 1, and the caption "zupy" has no effect in it.
    EXPECT_EQ(Titles(k, FillRecipeList(k, 7, "zupy")),
              (std::vector<std::string>{"Sernik", "Bez kategorii"}));
}

} // namespace
} // namespace solvarin
