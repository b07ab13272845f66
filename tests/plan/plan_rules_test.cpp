/*
 * Checks the small rules around a plan: how many portions a recipe enters with, how lists of names
 * are toggled, read from text and joined, and how titles are matched to recipes. Titles and names
 * compare exactly, so "Bigos" and "bigos" are two names.
 */
#include "core/plan/plan_rules.h"

#include <gtest/gtest.h>

#include "plan_fixtures.h"

namespace solvarin {
namespace {

using test::Recipe;

TEST(PlanPortionsFor, ChosenPortionsFirstWholeAndInRange) {
    struct Case {
        const char* porcje;
        const char* docelowa;
        int expected;
    };
    // A chosen docelowa wins over porcje; the result is cut to a whole number and held within 1 to
    // 1000. So "2,5" gives 2, "1/2" is cut to 0 and raised to 1, and "5000" gives 1000.
    const Case cases[] = {
        {"4", "", 4},   {"4", "6", 6},      {"", "", 1},         {"1/2", "", 1},
        {"2,5", "", 2}, {"5000", "", 1000}, {"4", "1000", 1000}, {"0", "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.porcje << " / " << c.docelowa);
        TPrzepis r = Recipe("A", c.porcje, {});
        r.docelowa = ParseIlosc(c.docelowa);
        EXPECT_EQ(PlanPortionsFor(r), c.expected);
    }
}

TEST(ToggleName, AddsThenRemovesExactBytes) {
    std::vector<std::string> names = {"Bigos"};
    // True means added at the end, false means removed.
    EXPECT_TRUE(ToggleName(names, "bigos"));
    EXPECT_EQ(names, (std::vector<std::string>{"Bigos", "bigos"}));
    EXPECT_FALSE(ToggleName(names, "Bigos"));
    EXPECT_EQ(names, (std::vector<std::string>{"bigos"}));
    EXPECT_TRUE(HasName(names, "bigos"));
    EXPECT_FALSE(HasName(names, "Bigos"));
}

TEST(RecipesNamed, CollectionOrderEveryRecipeOfTheTitle) {
    TKolekcja k;
    k.przepisy = {Recipe("B", "1", {}), Recipe("A", "1", {}), Recipe("B", "2", {})};
    const auto found = RecipesNamed(k, {"B", "Zupa"});
    EXPECT_EQ(found, (std::vector<std::size_t>{0, 2}));
}

std::vector<std::string> DefaultStaplesLike() {
    // Each hex escape ends at the next letter because l and k are not hex digits.
    return {"s\xF3l", "m\xB9ka pszenna", "ocet"};
}

TEST(NamesFromText, CommasSpacesAndEmptiesAndBack) {
    EXPECT_EQ(NamesFromText(" sól,pieprz ,, woda  ,"),
              (std::vector<std::string>{"sól", "pieprz", "woda"}));
    EXPECT_TRUE(NamesFromText("").empty());
    EXPECT_TRUE(NamesFromText(" , ").empty());
    EXPECT_EQ(NamesText({"sól", "pieprz"}), "sól, pieprz");
    EXPECT_EQ(NamesFromText(NamesText(DefaultStaplesLike())), DefaultStaplesLike());
}

TEST(GoneEntries, TitlesNoRecipeHas) {
    TKolekcja k;
    k.przepisy = {Recipe("A", "1", {}), Recipe("B", "1", {})};
    // One flag for each plan entry, in plan order.
    EXPECT_EQ(GoneEntries({{"B", 1}, {"C", 2}, {"a", 1}, {"A", 3}}, k),
              (std::vector<bool>{false, true, true, false}));
}

} // namespace
} // namespace solvarin
