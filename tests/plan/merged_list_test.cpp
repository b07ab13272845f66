/*
 * Checks how the recipes of a plan become one shopping list. MergeShoppingList takes pointers to
 * recipes with their portion counts, scales the lines and sums them exactly by ingredient and unit
 * family, and sets aside the titles of recipes that have no lines. MergedTable and MergedLineText
 * then put the result into words, with kitchen amounts applied at this late stage and only on
 * request. BestUnit chooses the unit in which a sum is written. The output is in code page 1250
 * and is converted to UTF-8 before it is compared.
 */
#include "core/plan/merged_list.h"

#include <gtest/gtest.h>

#include "core/kitchen/kitchen_amount.h"
#include "plan_fixtures.h"

namespace solvarin {
namespace {

using test::Kitchen;
using test::L;
using test::Recipe;
using test::W;

// Holds the recipe by value, so a case table can be written in place; PlannedRecipe only points to
// a recipe and needs an owner like this one.
struct Planned {
    TPrzepis recipe;
    int64_t portions;
};

// The merged table of the recipes at their portions, as UTF-8 for readable expectations.
std::string Table(const std::vector<Planned>& plan) {
    // These entries point into plan, which is why the loop below goes by reference: with a copy in
    // the loop variable the pointers would dangle before the merge reads them.
    std::vector<PlannedRecipe> refs;
    for (const Planned& p : plan)
        refs.push_back({&p.recipe, p.portions});
    return Cp1250ToUtf8(MergedTable(MergeShoppingList(refs), Kitchen()));
}

// Lets the cases spell out only their rows. The comparison covers the whole table, so an extra or
// missing row fails too.
std::string Rows(std::string_view rows) {
    return "<table>" + std::string(rows) + "</table>";
}

// Each case plans its recipes at given portions, and a line is scaled by planned over own portions
// before it is summed: 1 piece for 2 portions planned at 6 gives 3, and 2 more make 5. The sums
// are exact fractions, so thirds and halves meet without rounding.
TEST(MergeShoppingList, SumsExactlyAndWritesTheRightWords) {
    struct Case {
        const char* name;
        std::vector<Planned> plan;
        const char* rows;
    };
    // In the first case 200 g, 150 g and 250 g make 600 g, written as 60 dag since 3/5 kg is not
    // how a cook puts it. A teaspoon is a third of a spoon and a glass is 16 2/3 spoons, so a
    // glass and two spoons come to 18 2/3 spoons. Glasses and millilitres are never added
    // together, but stand side by side in one row. The unit's and the ingredient's word forms
    // follow the amount beside them, as in 1 szklanka but 5/6 szklanki.
    const Case cases[] = {
        {"same family in three units: the largest unit that reads as a cook writes it",
         {{Recipe("A", "4", {L("20", "dag", "mąka"), L("150", "g", "mąka")}), 4},
          {Recipe("B", "2", {L("1/4", "kg", "mąka")}), 2}},
         "<tr><td>60</td><td>dag</td><td>mąki</td></tr>"},
        {"20 dag and 150 g are 35 dag",
         {{Recipe("A", "1", {L("20", "dag", "mąka"), L("150", "g", "mąka")}), 1}},
         "<tr><td>35</td><td>dag</td><td>mąki</td></tr>"},
        {"1 kg and 500 g are 1 1/2 kg",
         {{Recipe("A", "1", {L("1", "kg", "mąka"), L("500", "g", "mąka")}), 1}},
         "<tr><td>1 1/2</td><td>kg</td><td>mąki</td></tr>"},
        {"one unit throughout stays that unit: 300 g and 200 g are 500 g",
         {{Recipe("A", "1", {L("300", "g", "cukier"), L("200", "g", "cukier")}), 1}},
         "<tr><td>500</td><td>g</td><td>cukru</td></tr>"},
        {"1/2 and 1/3 glass are 5/6 glass",
         {{Recipe("A", "1", {L("1/2", "szklanka", "mleko")}), 1},
          {Recipe("B", "1", {L("1/3", "szklanka", "mleko")}), 1}},
         "<tr><td>5/6</td><td>szklanki</td><td>mleka</td></tr>"},
        {"two halves of a glass are one glass, in the singular",
         {{Recipe("A", "2", {L("1/2", "szklanka", "mleko")}), 2},
          {Recipe("B", "4", {L("1", "szklanka", "mleko")}), 2}},
         "<tr><td>1</td><td>szklanka</td><td>mleka</td></tr>"},
        {"a spoon and a teaspoon are 1 1/3 spoons",
         {{Recipe("A", "1", {L("1", "łyżka", "cukier"), L("1", "łyżeczka", "cukier")}), 1}},
         "<tr><td>1 1/3</td><td>łyżki</td><td>cukru</td></tr>"},
        {"a glass and two spoons are 18 2/3 spoons",
         {{Recipe("A", "1", {L("1", "szklanka", "mleko"), L("2", "łyżka", "mleko")}), 1}},
         "<tr><td>18 2/3</td><td>łyżki</td><td>mleka</td></tr>"},
        {"ml and l: 1 l and 250 ml are 1 1/4 l",
         {{Recipe("A", "1", {L("1", "l", "mleko"), L("250", "ml", "mleko")}), 1}},
         "<tr><td>1 1/4</td><td>l</td><td>mleka</td></tr>"},
        {"different families on one line, the form after the last amount",
         {{Recipe("A", "1", {L("2", "szt.", "cebula")}), 1},
          {Recipe("B", "1", {L("200", "g", "cebula")}), 1}},
         "<tr><td>2</td><td>szt. + 200 g</td><td>cebuli</td></tr>"},
        {"ml and glasses are different families",
         {{Recipe("A", "1", {L("1", "szklanka", "mleko"), L("100", "ml", "mleko")}), 1}},
         "<tr><td>1</td><td>szklanka + 100 ml</td><td>mleka</td></tr>"},
        {"a unit outside the families sums in itself",
         {{Recipe("A", "2", {L("1", "szt.", "jajko")}), 6},
          {Recipe("B", "1", {L("2", "szt.", "jajko")}), 1}},
         "<tr><td>5</td><td>szt.</td><td>jajek</td></tr>"},
        {"no quantity: listed once, as stored",
         {{Recipe("A", "1", {L("", "", "sól")}), 1}, {Recipe("B", "1", {L("", "", "sól")}), 1}},
         "<tr><td></td><td></td><td>sól</td></tr>"},
        {"no quantity beside a quantity adds nothing",
         {{Recipe("A", "1", {L("", "szczypta", "cukier")}), 1},
          {Recipe("B", "1", {L("2", "łyżka", "cukier")}), 1}},
         "<tr><td>2</td><td>łyżki</td><td>cukru</td></tr>"},
        {"remarks: the same once, different ones joined",
         {{Recipe("A", "1",
                  {L("1", "szt.", "cebula", "drobno pokrojona"), L("", "", "pieprz", "do smaku")}),
           1},
          {Recipe("B", "1",
                  {L("1", "szt.", "cebula", "drobno pokrojona"), L("", "", "pieprz", "do smaku")}),
           1},
          {Recipe("C", "1", {L("1", "szt.", "cebula", "czerwona")}), 1}},
         "<tr><td>3</td><td>szt.</td><td>cebuli</td><td>drobno pokrojona; czerwona</td></tr>"
         "<tr><td></td><td></td><td>pieprz</td><td>do smaku</td></tr>"},
        {"one recipe twice at two portion counts",
         {{Recipe("A", "4", {L("1", "szklanka", "mleko")}), 2},
          {Recipe("A", "4", {L("1", "szklanka", "mleko")}), 6}},
         "<tr><td>2</td><td>szklanki</td><td>mleka</td></tr>"},
        {"names equal under the ASCII rule are one ingredient, first spelling kept",
         {{Recipe("A", "1", {L("1", "szt.", "Jajko")}), 1},
          {Recipe("B", "1", {L("1", "szt.", "jajko")}), 1}},
         "<tr><td>2</td><td>szt.</td><td>Jajko</td></tr>"},
        {"zero portions in the recipe: not scaled",
         {{Recipe("A", "", {L("1/2", "szklanka", "mleko")}), 8}},
         "<tr><td>1/2</td><td>szklanki</td><td>mleka</td></tr>"},
        {"Polish order of names",
         {{Recipe("A", "1",
                  {L("", "", "żelatyna"), L("", "", "śmietana"), L("", "", "sól"),
                   L("", "", "ćwikła"), L("", "", "cukier"), L("", "", "Szczypiorek")}),
           1}},
         "<tr><td></td><td></td><td>cukier</td></tr><tr><td></td><td></td><td>ćwikła</td></tr>"
         "<tr><td></td><td></td><td>sól</td></tr><tr><td></td><td></td><td>Szczypiorek</td></tr>"
         "<tr><td></td><td></td><td>śmietana</td></tr><tr><td></td><td></td><td>żelatyna</td></"
         "tr>"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the cases share one test and one
        // expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Table(c.plan), Rows(c.rows));
    }
}

TEST(MergeShoppingList, SumsBeyond64BitsStaySideBySide) {
    TPrzepis a = Recipe("A", "1", {L("1", "szt.", "jajko")});
    a.skladniki[0].ilosc = TIlosc{INT64_MAX, 1};
    const std::string big = std::to_string(INT64_MAX);
    // One more piece would overflow the numerator, so the two amounts stay apart instead of
    // wrapping round. The ingredient's form follows the last amount, the 1, hence jajka.
    EXPECT_EQ(Table({{a, 1}, {Recipe("B", "1", {L("1", "szt.", "jajko")}), 1}}),
              Rows("<tr><td>" + big + "</td><td>szt. + 1 szt.</td><td>jajka</td></tr>"));
    // In a family the same holds for the sum counted in its smallest unit.
    TPrzepis b = Recipe("A", "1", {L("1", "kg", "cukier")});
    // The division by 1000 makes a single line just fit when it is counted in grams. Two of them
    // no longer fit, although their sum in kilograms would, so two amounts remain.
    b.skladniki[0].ilosc = TIlosc{INT64_MAX / 1000, 1};
    const std::vector<PlannedRecipe> plan = {{&b, 1}, {&b, 1}};
    const MergedList list = MergeShoppingList(plan);
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].amounts.size(), 2u);
    // A scaled quantity beyond 64 bits is no quantity, as the recipe page shows it.
    TPrzepis c = Recipe("C", "1", {L("1", "szt.", "jajko")});
    c.skladniki[0].ilosc = TIlosc{INT64_MAX, 1};
    // Three times the largest value cannot be held, so the row falls under the rule for lines
    // without a quantity: an empty amount, with unit and name as stored.
    EXPECT_EQ(Table({{c, 3}}), Rows("<tr><td></td><td>szt.</td><td>jajko</td></tr>"));
}

TEST(MergeShoppingList, RecipesWithoutLinesNamedOnceInPlanOrder) {
    TPrzepis opisowy = Recipe("Pierogi", "4", {});
    // Ingredients that appear only in the description are not read. Such a recipe adds nothing to
    // the list, and naming its title is how the cook learns that something has to be checked by
    // hand.
    opisowy.opis = {"$$:1 kg mąki$$"};
    TPrzepis inny = Recipe("Barszcz", "4", {});
    TPrzepis zwykly = Recipe("Zupa", "4", {L("1", "szt.", "jajko")});
    // Pierogi is planned twice at different portions but named once, at the place of its first
    // entry, ahead of Barszcz. Zupa has a line and so is not named at all.
    const std::vector<PlannedRecipe> plan = {
        {&opisowy, 4}, {&zwykly, 4}, {&inny, 2}, {&opisowy, 8}};
    const MergedList list = MergeShoppingList(plan);
    EXPECT_EQ(list.withoutLines, (std::vector<std::string>{"Pierogi", "Barszcz"}));
    ASSERT_EQ(list.lines.size(), 1u);
}

TEST(MergedTable, KitchenAmountsAfterSummingNeverBefore) {
    // 5/12 of a glass alone measures as spoons; three of them summed are 1 1/4 glasses.
    const TPrzepis a = Recipe("A", "1", {L("5/12", "szklanka", "mleko")});
    const std::vector<PlannedRecipe> plan = {{&a, 1}, {&a, 1}, {&a, 1}};
    const MergedList list = MergeShoppingList(plan);
    EXPECT_EQ(Cp1250ToUtf8(MergedTable(list, Kitchen(), true)),
              Rows("<tr><td>1 1/4</td><td>szklanki</td><td>mleka</td></tr>"));
    // Confirms what the test rests on: 5/12 of a glass alone does change its unit. If it did not,
    // converting before or after the sum might give the same row and the expectation above would
    // prove little.
    EXPECT_NE(KitchenAmount(TIlosc{5, 12}, "szklanka").unit, "szklanka");
    // Off, the exact total stands.
    const TPrzepis b = Recipe("B", "1", {L("1/3", "szklanka", "mleko")});
    const std::vector<PlannedRecipe> one = {{&b, 1}};
    EXPECT_EQ(Cp1250ToUtf8(MergedTable(MergeShoppingList(one), Kitchen(), false)),
              Rows("<tr><td>1/3</td><td>szklanki</td><td>mleka</td></tr>"));
}

// With the switch on a counted line reads as on the page; other lines keep their unit.
TEST(MergedTable, KitchenAmountsCountWhatTheCookCounts) {
    struct Case {
        const char* behaviour;
        std::vector<Planned> plan;
        const char* rows;
    };
    // The six eggs are 3 from the first recipe, scaled from 2 portions to 6, and 3 from the
    // second. Counted items drop the unit, and the name then takes the form that goes with the
    // bare number: 1 jajko, where the table without kitchen amounts writes 1 szt. jajka. The leek
    // has no counted form, so it keeps its unit.
    const Case cases[] = {
        {"six eggs are counted, no szt.",
         {{Recipe("A", "2", {L("1", "szt.", "jajko")}), 6},
          {Recipe("B", "1", {L("3", "szt.", "jajko")}), 1}},
         "<tr><td>6</td><td></td><td>jajek</td></tr>"},
        {"one egg in its own form",
         {{Recipe("A", "4", {L("1", "szt.", "jajko")}), 4}},
         "<tr><td>1</td><td></td><td>jajko</td></tr>"},
        {"half an egg says how to measure it",
         {{Recipe("A", "2", {L("1", "szt.", "jajko")}), 1}},
         "<tr><td>1/2</td><td></td><td>jajka (rozmącić i odmierzyć połowę)</td></tr>"},
        {"an ingredient without a counted form keeps szt.",
         {{Recipe("A", "1", {L("2", "szt.", "por")}), 1}},
         "<tr><td>2</td><td>szt.</td><td>por</td></tr>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The entries are built here because the Table helper has no parameter for the kitchen
        // switch and leaves it at its default.
        std::vector<PlannedRecipe> refs;
        for (const Planned& p : c.plan)
            refs.push_back({&p.recipe, p.portions});
        EXPECT_EQ(Cp1250ToUtf8(MergedTable(MergeShoppingList(refs), Kitchen(), true)),
                  Rows(c.rows));
    }
}

// A line in one text reads as its row: amount, unit words and form, the empty parts left
// out, the remarks after them.
TEST(MergedLineText, ReadsAsTheTablesRow) {
    struct Case {
        const char* behaviour;
        TPrzepis recipe;
        bool kitchen;
        const char* text;
    };
    // The last case matters for the spaces: a counted egg has an empty unit, and joining the parts
    // blindly would leave two spaces in "3 jajka". For the salt, both amount and unit are empty
    // and only the name remains.
    const Case cases[] = {
        {"amount, unit and form", Recipe("A", "1", {L("1/2", "szklanka", "mleko")}), false,
         "1/2 szklanki mleka"},
        {"a remark in parentheses", Recipe("A", "1", {L("1", "szklanka", "mleko", "zimnego")}),
         false, "1 szklanka mleka (zimnego)"},
        {"no quantity: the stored unit and the name", Recipe("A", "1", {L("", "", "sól")}), false,
         "sól"},
        {"a counted line in kitchen amounts has no empty unit between",
         Recipe("A", "1", {L("3", "szt.", "jajko")}), true, "3 jajka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const std::vector<PlannedRecipe> plan = {{&c.recipe, 1}};
        const MergedList list = MergeShoppingList(plan);
        // Stops this test before lines[0] is read if the merge gave no line.
        ASSERT_EQ(list.lines.size(), 1u);
        EXPECT_EQ(Cp1250ToUtf8(MergedLineText(list.lines[0], Kitchen(), c.kitchen)), c.text);
    }
}

TEST(BestUnit, LargestUnitReadingAsACookWritesIt) {
    const UnitFamily& mass = *FamilyOf("g");
    struct Case {
        int64_t grams_n, grams_d;
        // The unit that the summed lines had in common, or empty when they were mixed. A given
        // unit is kept whatever the size of the sum: 1500 g stays in g, and 1 g asked for in kg
        // stays in kg.
        const char* only;
        const char* unit;
    };
    // With no common unit, a larger one is taken only if the amount reads well in it. 1750 g is 1
    // 3/4 kg and 25 g is 2 1/2 dag, but 250 g becomes 25 dag rather than 1/4 kg, and 5 g stays in
    // g rather than 1/2 dag. Amounts below one gram have no smaller unit to go to, so 1/3 g stays
    // in g.
    const Case cases[] = {
        {350, 1, "", "dag"}, {1500, 1, "", "kg"}, {2000, 1, "", "kg"}, {25, 1, "", "dag"},
        {5, 1, "", "g"},     {7, 2, "", "g"},     {1500, 1, "g", "g"}, {1, 3, "", "g"},
        {250, 1, "", "dag"}, {1750, 1, "", "kg"}, {1, 1, "kg", "kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grams_n << "/" << c.grams_d << " g");
        EXPECT_EQ(BestUnit(mass, TIlosc{c.grams_n, c.grams_d}, c.only), c.unit);
    }
}

} // namespace
} // namespace solvarin
