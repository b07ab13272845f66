// The current recipe as a position: what it reads as while the collection changes under it.

#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "ui/main/current_recipe.h"

namespace solvarin {
namespace {

TKolekcja Titles(std::initializer_list<const char*> titles) {
    TKolekcja k;
    for (const char* t : titles)
        k.przepisy.emplace_back().tytul = t;
    return k;
}

// A position is read again on every use: after the vector grew (and moved its recipes) it
// still names the same recipe; once the collection no longer reaches it, it names none.
TEST(CurrentRecipe, ReadsThroughThePositionWhateverTheCollectionDid) {
    const struct {
        const char* name;
        std::optional<std::size_t> position;
        std::function<void(TKolekcja&)> change;
        const char* shown; // null: no recipe
    } cases[] = {
        {"none", std::nullopt, [](TKolekcja&) {}, nullptr},
        {"unchanged", 1, [](TKolekcja&) {}, "Bigos"},
        {"grown_and_moved", 1,
         [](TKolekcja& k) {
             for (int i = 0; i < 1000; ++i)
                 k.przepisy.emplace_back().tytul = "Nowy";
         },
         "Bigos"},
        {"shrunk_below_it", 2, [](TKolekcja& k) { k.przepisy.resize(2); }, nullptr},
        {"emptied", 0, [](TKolekcja& k) { k.przepisy.clear(); }, nullptr},
    };
    for (const auto& c : cases) {
        TKolekcja k = Titles({"Barszcz", "Bigos", "Kompot"});
        CurrentRecipe current(k);
        current.Set(c.position);
        c.change(k);
        const TPrzepis* shown = current.Get();
        if (!c.shown) {
            EXPECT_EQ(shown, nullptr) << c.name;
            EXPECT_EQ(current.Position(), std::nullopt) << c.name;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->tytul, c.shown) << c.name;
        EXPECT_TRUE(current.Is(*c.position)) << c.name;
    }
}

TEST(CurrentRecipe, ClearedNamesNoRecipe) {
    TKolekcja k = Titles({"Barszcz"});
    CurrentRecipe current(k);
    current.Set(0);
    current.Clear();
    EXPECT_EQ(current.Get(), nullptr);
    EXPECT_FALSE(current.Is(0));
}

} // namespace
} // namespace solvarin
