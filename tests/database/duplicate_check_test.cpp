/*
 * Checks which pairs of recipes FindDuplicateRecipes reports. Recipe turns short literal rows into
 * TPrzepis values, and the tests pass lists whose members differ in names, categories, amounts or
 * portions. Results are read back as index pairs into the given list, with the number of lines
 * whose amount per portion agrees. The large list pins that copies are paired with the first one
 * and not with one another.
 */
#include "core/database/duplicate_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvarin {
namespace {

struct Line {
    const char* ilosc;
    const char* unit;
    const char* name;
};

TPrzepis Recipe(const char* title, const char* porcje, std::vector<const char*> categories,
                std::vector<Line> lines) {
    TPrzepis r;
    r.tytul = title;
    r.porcje = ParseIlosc(porcje);
    for (const char* k : categories)
        r.kategorie.push_back({k});
    // The order changes here: a Line is amount, unit, name, while the ingredient is filled as
    // name, amount, unit.
    for (const Line& l : lines)
        r.skladniki.push_back({l.name, ParseIlosc(l.ilosc), l.unit, {}});
    return r;
}

const std::vector<Line> kCutlet = {{"4", "szt.", "kotlet"},
                                   {"2", "szt.", "jajko"},
                                   {"4", "lyzka", "maka"},
                                   {"1", "kg", "tluszcz"}};

TEST(FindDuplicateRecipes, FindsOneDishToldTwiceAndNothingElse) {
    // C halves both portions and amounts: 4 cutlets for 4 and 2 for 2 are both 1 per portion. The
    // fat is 250 g against 100 g per portion, so 3 of 4 lines agree.
    std::vector<Line> halved = {{"2", "szt.", "kotlet"},
                                {"1", "szt.", "jajko"},
                                {"2", "lyzka", "maka"},
                                {"200", "g", "tluszcz"}};
    // Only the cutlets agree with kCutlet, 1 line of 4, which is below a third.
    std::vector<Line> otherAmounts = {{"4", "szt.", "kotlet"},
                                      {"3", "szt.", "jajko"},
                                      {"6", "lyzka", "maka"},
                                      {"2", "kg", "tluszcz"}};
    std::vector<Line> moreNames = kCutlet;
    moreNames.push_back({"1", "szt.", "cytryna"});
    const std::vector<TPrzepis> recipes = {
        Recipe("A", "4", {"Mięsne"}, kCutlet),
        Recipe("B other names", "4", {"Mięsne"}, moreNames),
        Recipe("C same per portion at half", "2", {"Obiady", "Mięsne"}, halved),
        Recipe("D no category in common", "4", {"Kolacje"}, kCutlet),
        Recipe("E other amounts", "4", {"Mięsne"}, otherAmounts),
        Recipe("F no amounts", "4", {"Mięsne"}, {{"", "", "sól"}}),
        Recipe("G no amounts either", "4", {"Mięsne"}, {{"", "", "sól"}}),
    };
    const auto found = FindDuplicateRecipes(recipes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].earlier, 0u);
    EXPECT_EQ(found[0].later, 2u);
    EXPECT_EQ(found[0].sameAmounts, 3u); // the fat differs: 1 kg for 4 against 200 g for 2
    EXPECT_EQ(found[0].lines, 4u);
}

// A third of the lines the same is enough; fewer is another dish of the same ingredients.
TEST(FindDuplicateRecipes, AThirdOfTheAmountsTheSameIsTheLeast) {
    // With one portion each amount is already the amount per portion, so the loops below set the
    // share directly: 2 of 6 is exactly a third, 1 of 6 is under it.
    std::vector<Line> six = {{"1", "g", "a"}, {"1", "g", "b"}, {"1", "g", "c"},
                             {"1", "g", "d"}, {"1", "g", "e"}, {"1", "g", "f"}};
    std::vector<Line> twoSame = six, oneSame = six;
    for (std::size_t i = 2; i < 6; ++i)
        twoSame[i].ilosc = "2";
    for (std::size_t i = 1; i < 6; ++i)
        oneSame[i].ilosc = "2";
    EXPECT_EQ(FindDuplicateRecipes({Recipe("A", "1", {"K"}, six), Recipe("B", "1", {"K"}, twoSame)})
                  .size(),
              1u);
    EXPECT_EQ(FindDuplicateRecipes({Recipe("A", "1", {"K"}, six), Recipe("B", "1", {"K"}, oneSame)})
                  .size(),
              0u);
}

// Many copies of one recipe: each is reported once, with the first, in linear time.
TEST(FindDuplicateRecipes, ManyCopiesAreEachReportedOnceWithTheFirst) {
    // Reporting every pair would give 20000 * 19999 / 2 = 199,990,000 entries; the expected result
    // has 19,999.
    std::vector<TPrzepis> recipes(20000, Recipe("A", "4", {"K"}, kCutlet));
    const auto found = FindDuplicateRecipes(recipes);
    ASSERT_EQ(found.size(), recipes.size() - 1);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].earlier, 0u);
        EXPECT_EQ(found[i].later, i + 1);
    }
}

} // namespace
} // namespace solvarin
