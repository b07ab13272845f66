/*
 * Checks the path from a plan to a stored shopping list. ResolvePlan matches entries to recipes by
 * title, MergedListPage scales and merges their ingredients into a template, and StoreMergedList
 * writes that page to the notebook under a dated title. A resolved plan points into the collection
 * it was made from, so that collection must outlive it and keep its recipes in place.
 */
#include "core/plan/plan_page.h"

#include <gtest/gtest.h>

#include "plan_fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Kitchen;
using test::L;
using test::Recipe;
using test::TempFolder;
using test::W;

TKolekcja Collection() {
    TKolekcja k = Kitchen();
    // The two Racuchy recipes differ in eggs per portion, so taking the wrong one shows: 4
    // portions need 2 eggs by the first and 9 by the second.
    k.przepisy = {Recipe("Racuchy", "2", {L("1", "szt.", "jajko")}),
                  Recipe("Racuchy", "4", {L("9", "szt.", "jajko")}), Recipe("Pierogi", "4", {})};
    return k;
}

TEST(ResolvePlan, FirstRecipeOfTheTitleAndGoneOnesNamed) {
    const TKolekcja k = Collection();
    const ResolvedPlan r =
        ResolvePlan({{"Racuchy", 4}, {"Bigos", 2}, {"racuchy", 1}, {"Pierogi", 3}}, k);
    // Titles match by exact case, so "racuchy" is gone although "Racuchy" exists. The recipes
    // found and the titles gone each keep plan order.
    ASSERT_EQ(r.recipes.size(), 2u);
    EXPECT_EQ(r.recipes[0].recipe, &k.przepisy[0]);
    EXPECT_EQ(r.recipes[0].portions, 4);
    EXPECT_EQ(r.recipes[1].recipe, &k.przepisy[2]);
    EXPECT_EQ(r.gone, (std::vector<std::string>{"Bigos", "racuchy"}));
}

// Each optional row stands on its own line: with an empty value the whole row goes but its line
// break stays.
constexpr const char* kTemplate = "{title}|{przepisy}|{skladniki}\n"
                                  "<tr><td>{bez_skladnikow}</td></tr>\n"
                                  "<tr><td>{pominiete}</td></tr>\n";

TEST(MergedListPage, FillsEveryPlaceholderAndDropsEmptyRows) {
    const TKolekcja k = Collection();
    const std::string page = MergedListPage(
        kTemplate, "T", ResolvePlan({{"Racuchy", 4}, {"Pierogi", 3}, {"Bigos", 2}}, k), k);
    // Pierogi has no ingredients, so it is listed among the recipes and again in the row for those
    // without any; Bigos has no recipe and appears only in the last row.
    EXPECT_EQ(page, "T|<tr><td>Racuchy</td><td>4</td></tr><tr><td>Pierogi</td><td>3</td></tr>"
                    "|<table><tr><td>2</td><td>szt.</td><td>jajek</td></tr></table>\n"
                    "<tr><td>Pierogi</td></tr>\n"
                    "<tr><td>Bigos</td></tr>\n");
    EXPECT_EQ(MergedListPage(kTemplate, "T", ResolvePlan({{"Racuchy", 2}}, k), k),
              "T|<tr><td>Racuchy</td><td>2</td></tr>"
              "|<table><tr><td>1</td><td>szt.</td><td>jajka</td></tr></table>\n\n\n");
}

// What the cook has at home is shown apart, with its amount, not dropped; a template without
// the row lists it with the rest.
TEST(MergedListPage, PantryItemsShownApartNotDropped) {
    TKolekcja k = Collection();
    // Added before ResolvePlan runs, because push_back may move the recipes and leave earlier
    // pointers dangling.
    k.przepisy.push_back(Recipe("Placki", "2", {L("1", "szt.", "jajko"), L("200", "g", "mąka")}));
    const ResolvedPlan plan = ResolvePlan({{"Placki", 4}}, k);
    const std::string templ = std::string(kTemplate) + "<tr><td>{w_domu}</td></tr>\n";
    // Pantry names match in any case, and "sól", which no recipe here uses, adds nothing. Amounts
    // double from 2 to 4 portions: 400 g of flour to buy, 2 eggs at home.
    EXPECT_EQ(MergedListPage(templ, "T", plan, k, false, {"JAJKO", "sól"}),
              W("T|<tr><td>Placki</td><td>4</td></tr>"
                "|<table><tr><td>400</td><td>g</td><td>mąki</td></tr></table>\n\n\n"
                "<tr><td><table><tr><td>2</td><td>szt.</td><td>jajek</td></tr></table></td></tr>"
                "\n"));
    EXPECT_EQ(MergedListPage(templ, "T", plan, k, false, {}),
              MergedListPage(kTemplate, "T", plan, k, false, {}) + "\n");
    EXPECT_EQ(MergedListPage(kTemplate, "T", plan, k, false, {"jajko"}),
              MergedListPage(kTemplate, "T", plan, k, false, {}));
}

TEST(MergedListTitle, DateAsTheNotebookWritesIt) {
    TDateTime d = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 5, d));
    EXPECT_EQ(Cp1250ToUtf8(MergedListTitle(d)), "Lista zakupów 05-03-2026");
    EXPECT_GT(LocalToday(), 40000); // a date after 2009
}

TEST(StoreMergedList, NumberAppendedWhenTheDaysListExists) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_lista.html", "{title}\n{przepisy}");
    const TKolekcja k = Collection();
    TDateTime d = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 12, 21, d));
    const ResolvedPlan plan = ResolvePlan({{"Racuchy", 2}}, k);
    const std::string first = StoreMergedList(dir.folder(), plan, k, d);
    const std::string second = StoreMergedList(dir.folder(), plan, k, d);
    const std::string third = StoreMergedList(dir.folder(), plan, k, d);
    // The returned title is UTF-8 and also names the file in notes, while the page inside is
    // Windows-1250.
    EXPECT_EQ(first, "Lista zakupów 21-12-2026");
    EXPECT_EQ(second, "Lista zakupów 21-12-2026 (2)");
    EXPECT_EQ(third, "Lista zakupów 21-12-2026 (3)");
    // The number goes into the page title too, and the template's LF becomes CR LF.
    EXPECT_EQ(TempFolder::Read(dir.root() / "notes" / second),
              W("Lista zakupów 21-12-2026 (2)\r\n<tr><td>Racuchy</td><td>2</td></tr>\r\n"));
}

TEST(StoreMergedList, MissingTemplateOrNotebookIsAFileError) {
    TempFolder dir;
    const TKolekcja k = Collection();
    const ResolvedPlan plan = ResolvePlan({{"Racuchy", 2}}, k);
    EXPECT_THROW(StoreMergedList(dir.folder(), plan, k, 46000), FileError);
    // With the template now in place, only the missing notes folder can cause the second error.
    TempFolder::Write(dir.root() / "data" / "szablon_lista.html", "{title}");
    std::filesystem::remove_all(dir.root() / "notes");
    EXPECT_THROW(StoreMergedList(dir.folder(), plan, k, 46000), FileError);
}

} // namespace
} // namespace solvarin
