/*
 * Checks the ticks of a shopping list as they are toggled in memory, saved to a file and read back
 * under the name of the list they belong to. ToggleTick returns the state after the call, and
 * TicksOf gives names only when the stored list name equals the one asked for. StoreMergedList
 * resets that file, so the second test saves a tick between two calls to see it go.
 */
#include "core/plan/shopping_ticks.h"

#include <gtest/gtest.h>

#include "core/plan/plan_page.h"
#include "plan_fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;
using test::W;

TEST(ShoppingTicks, ToggledUnderTheAsciiRuleAndReadBack) {
    TempFolder dir;
    const auto path = dir.folder().ShoppingTicksFile();
    EXPECT_EQ(LoadShoppingTicks(path), ShoppingTicks{});
    ShoppingTicks ticks{"Lista zakupów 05-01-2027", {}};
    EXPECT_TRUE(ToggleTick(ticks, W("mąka")));
    EXPECT_TRUE(ToggleTick(ticks, "jajko"));
    // Case is ignored for ASCII letters: "jajko" was ticked, so "JAJKO" finds it, and toggling
    // "Jajko" takes the tick off instead of adding a second one.
    EXPECT_TRUE(IsTicked(ticks, "JAJKO"));
    EXPECT_FALSE(ToggleTick(ticks, "Jajko"));
    EXPECT_FALSE(IsTicked(ticks, "jajko"));
    EXPECT_TRUE(IsTicked(ticks, W("mąka")));
    SaveShoppingTicks(path, ticks);
    EXPECT_EQ(LoadShoppingTicks(path), ticks);
    EXPECT_EQ(TicksOf(path, "Lista zakupów 05-01-2027"), std::vector<std::string>{W("mąka")});
    EXPECT_TRUE(TicksOf(path, "Lista zakupów 05-01-2027 (2)").empty());
}

// Making a list again starts it with no ticks; the ticks of the earlier list go with it.
TEST(ShoppingTicks, KeptUntilTheListIsMadeAgain) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_lista.html", "{title}");
    TKolekcja k = test::Kitchen();
    k.przepisy = {test::Recipe("Racuchy", "2", {test::L("1", "szt.", "jajko")})};
    const ResolvedPlan plan = ResolvePlan({{"Racuchy", 2}}, k);
    const auto path = dir.folder().ShoppingTicksFile();
    const std::string first = StoreMergedList(dir.folder(), plan, k, 47000);
    EXPECT_EQ(LoadShoppingTicks(path), (ShoppingTicks{first, {}}));
    SaveShoppingTicks(path, {first, {"jajko"}});
    EXPECT_EQ(TicksOf(path, first), std::vector<std::string>{"jajko"});
    const std::string second = StoreMergedList(dir.folder(), plan, k, 47000);
    EXPECT_TRUE(TicksOf(path, first).empty());
    EXPECT_TRUE(TicksOf(path, second).empty());
}

} // namespace
} // namespace solvarin
