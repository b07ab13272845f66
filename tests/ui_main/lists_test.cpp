// The category list and the recipe list: entries, order, the last-search entry.

#include <QAbstractItemView>

#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

// Checks how the records of a database become the entries of the two lists. Each test writes its
// own db1.xml before Start, then compares the captions shown or selects an entry as the cook
// would. Selecting a category refills the recipe list, and selecting a recipe changes the current
// record and its page.
class ListsTest : public WindowTest {};

// Byte order would put every ASCII capital before the small letters and the Polish letters last.
// Here case decides between otherwise equal titles, small first (ciasto, Ciasto), and both recipes
// named Barszcz stay.
TEST_F(ListsTest, RecipesAreSortedByTheLocaleCollationCaseSensitively) {
    std::string recipes;
    for (const char* title : {"Żurek", "zupa", "Zapiekanka", "Łosoś", "Barszcz", "ćwikła", "Ciasto",
                              "ciasto", "Barszcz"})
        recipes += Recipe(title, "4", Category("Różne"));
    WriteDatabase("db1.xml", "<przepisy>" + recipes + "</przepisy>");
    Start();
    EXPECT_EQ(RecipeCaptions(), QStringList({"Barszcz", "Barszcz", "ciasto", "Ciasto", "ćwikła",
                                             "Łosoś", "Zapiekanka", "zupa", "Żurek"}));
}

// "zupy" joins "Zupy", the spelling met first, since they differ in an ASCII letter. "ś" and "Ś"
// are not folded, so they make two entries.
TEST_F(ListsTest, CategoriesShareAnEntryUnderTheAsciiRuleOnly) {
    WriteDatabase("db1.xml",
                  "<przepisy>" + Recipe("A", "4", Category("Zupy") + Category("śniadania")) +
                      Recipe("B", "4", Category("zupy") + Category("Śniadania")) +
                      Recipe("C", "4", Category("Zupy") + Category("Zupy")) + "</przepisy>");
    Start();
    EXPECT_EQ(CategoryCaptions(), QStringList({"[Ostatnie wyszukiwanie]", "[Ulubione]", "śniadania",
                                               "Śniadania", "Zupy"}));
    SelectCategory("Zupy");
    // C names the category twice and is still listed once.
    EXPECT_EQ(RecipeCaptions(), QStringList({"A", "B", "C"}));
    SelectCategory("Śniadania");
    EXPECT_EQ(RecipeCaptions(), QStringList({"B"}));
}

TEST_F(ListsTest, LastSearchEntryListsTheMarkedRecipes) {
    WriteDatabase("db1.xml", "<przepisy>" + Recipe("Bigos", "4", Category("Dania")) +
                                 Recipe("Kompot", "4", "") + "</przepisy>");
    Start();
    const QAbstractItemView* categories = Find<QAbstractItemView>("ListView1");
    // The entry carries 1, the same number FillRecipeList takes below.
    EXPECT_EQ(categories->model()->index(0, 0).data(Qt::UserRole + 1).toInt(), 1);
    SelectCategory("[Ostatnie wyszukiwanie]");
    EXPECT_TRUE(RecipeCaptions().isEmpty());

    // Kompot has no category, so the mark alone brings it into the list. It is set on the record
    // directly, hence the explicit refill.
    window->przepisy().przepisy[1].znaleziony = true;
    window->FillRecipeList(1);
    EXPECT_EQ(RecipeCaptions(), QStringList({"Kompot"}));
    // The window's own captions leave out the bracketed entries that the shown list starts with.
    EXPECT_EQ(window->CategoryCaptions(), std::vector<std::string>({"Dania"}));
}

TEST_F(ListsTest, ChoosingARecipeShowsItsPage) {
    WriteDatabase("db1.xml", "<przepisy>" + Recipe("Bigos", "4", Category("Dania")) +
                                 Recipe("Kotlet", "2", Category("Dania")) + "</przepisy>");
    Start();
    SelectRecipe("Kotlet");
    EXPECT_EQ(window->aktualny()->tytul, "Kotlet");
    EXPECT_TRUE(PageText().contains("Kotlet"));
    SelectRecipe("Bigos");
    EXPECT_EQ(window->aktualny()->tytul, "Bigos");
    // The page file is shared by the recipes and now holds the last one chosen.
    EXPECT_NE(ReadFile("data/temp.html").find("<h1>Bigos</h1>"), std::string::npos);
}

} // namespace
} // namespace solvarin::test
