/*
 * Checks the value lists offered for a search. Ingredients, cuisines and ratings are collected
 * from the recipes in the order met, while the categories are handed in by the caller. Repeats are
 * recognised by ignoring the case of ASCII letters only.
 */
#include "core/search/search.h"

#include <gtest/gtest.h>

#include "recipe_builder.h"

namespace solvarin {
namespace {

using testing::Recipe;

TEST(BuildSearchLists, FirstSpellingKeptEmptiesAndAsciiRepeatsSkipped) {
    TKolekcja k;
    TPrzepis a = Recipe("a", {}, {"jajka", "", "m\xB9ka"}); // \xB9 = ą
    a.tervina = "polska";
    a.ocena = "dobra";
    // "JAJKA" repeats an earlier name and is dropped. "M\xA5KA" differs from "m\xB9ka" in a Polish
    // letter as well, so it stays as a separate entry.
    TPrzepis b = Recipe("b", {}, {"JAJKA", "M\xA5KA", "mleko"}); // \xA5 = Ą
    b.tervina = "Polska";
    b.ocena = "";
    TPrzepis c = Recipe("c");
    c.tervina = "\xB3"
                "emkowska"; // ł
    c.ocena = "DOBRA";
    TPrzepis d = Recipe("d");
    d.tervina = "\xA3"
                "emkowska"; // Ł
    for (TPrzepis* r : {&a, &b, &c, &d})
        k.przepisy.push_back(*r);

    const SearchLists lists = BuildSearchLists(k, {"Zupy", "ciasta", "zupy"});
    EXPECT_EQ(lists.ingredients,
              (std::vector<std::string>{"jajka", "m\xB9ka", "M\xA5KA", "mleko"}));
    EXPECT_EQ(lists.cuisines, (std::vector<std::string>{"polska",
                                                        "\xB3"
                                                        "emkowska",
                                                        "\xA3"
                                                        "emkowska"}));
    // "DOBRA" merges into the first spelling, and neither the empty rating of b nor the unset one
    // of d adds an entry.
    EXPECT_EQ(lists.ratings, (std::vector<std::string>{"dobra"}));
    // Categories are the window's captions as they stand.
    EXPECT_EQ(lists.categories, (std::vector<std::string>{"Zupy", "ciasta", "zupy"}));
}

TEST(BuildSearchLists, CollectionWithoutValuesGivesEmptyLists) {
    TKolekcja k;
    // A recipe with only a title must not put empty entries into the lists.
    k.przepisy.push_back(Recipe("bez niczego"));
    const SearchLists lists = BuildSearchLists(k, {});
    EXPECT_TRUE(lists.ingredients.empty());
    EXPECT_TRUE(lists.cuisines.empty());
    EXPECT_TRUE(lists.ratings.empty());
    EXPECT_TRUE(lists.categories.empty());
}

} // namespace
} // namespace solvarin
