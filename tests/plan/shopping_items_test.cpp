#include "core/plan/shopping_items.h"

#include <gtest/gtest.h>

#include "core/plan/plan_page.h"
#include "plan_fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::L;
using test::TempFolder;
using test::W;

// Making a list keeps its items beside its page: those to buy in the list's order, then those
// at home; the next list made replaces them.
TEST(ShoppingItems, MadeWithTheListAndReplacedByTheNext) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_lista.html", "{title}");
    TKolekcja k = test::Kitchen();
    k.przepisy = {test::Recipe("Racuchy", "2",
                               {L("1/2", "szklanka", "mleko"), L("1", "szt.", "jajko"),
                                L("1", "szklanka", "mąka", "przesiana")})};
    const ResolvedPlan plan = ResolvePlan({{"Racuchy", 4}}, k);
    const auto path = dir.folder().ShoppingListFile();
    EXPECT_EQ(LoadShoppingItems(path), ShoppingItems{});
    const std::string first = StoreMergedList(dir.folder(), plan, k, 47000, false, {W("mąka")});
    const ShoppingItems items = LoadShoppingItems(path);
    EXPECT_EQ(items.list, first);
    ASSERT_EQ(items.items.size(), 3u);
    EXPECT_EQ(items.items[0], (ShoppingItem{"jajko", W("2 szt. jajek"), false}));
    EXPECT_EQ(items.items[1], (ShoppingItem{"mleko", W("1 szklanka mleka"), false}));
    EXPECT_EQ(items.items[2], (ShoppingItem{W("mąka"), W("2 szklanki mąki (przesiana)"), true}));

    const std::string second = StoreMergedList(dir.folder(), plan, k, 47000);
    EXPECT_EQ(LoadShoppingItems(path).list, second);
    EXPECT_FALSE(LoadShoppingItems(path).items.back().atHome);
}

// What is written reads back; breaks and tabs in a text cannot split a line, and a line of
// another form is skipped rather than misread.
TEST(ShoppingItems, ReadBackAsWrittenWithForeignLinesSkipped) {
    TempFolder dir;
    const auto path = dir.root() / "zakupy_lista.txt";
    const ShoppingItems items{"Lista zakupów 05-01-2027",
                              {{"jajko", "2 jajka", false}, {"s\xF3l", "s\xF3l\tdo smaku", true}}};
    SaveShoppingItems(path, items);
    ShoppingItems expected = items;
    expected.items[1].text = "s\xF3l do smaku";
    EXPECT_EQ(LoadShoppingItems(path), expected);
    TempFolder::Write(path,
                      "Lista\r\nK\tjajko\t2 jajka\r\nX\tmleko\t1 l\r\nKmleko\r\nD\tmleko\r\n");
    EXPECT_EQ(LoadShoppingItems(path), (ShoppingItems{"Lista", {{"jajko", "2 jajka", false}}}));
}

} // namespace
} // namespace solvarin
