// Collections kept to the end of the process: handed over whole, the owner left empty.

#include <gtest/gtest.h>

#include "core/model/kept_collection.h"

namespace solvarin {
namespace {

TEST(KeptCollection, KeepingMovesEveryRecordAndLeavesTheOwnerEmpty) {
    TKolekcja owner;
    for (const char* tytul : {"Bigos", "Barszcz", "Ros\xF3\xB3"}) {
        TPrzepis r;
        r.tytul = tytul;
        r.skladniki.push_back({"kapusta", TIlosc::Whole(1), "szklanka", ""});
        owner.przepisy.push_back(r);
    }
    owner.slwJednostki.Add(TSlwJednostka{"szklanka", "szklanka", "szklanki", "szklanek", ""});
    owner.wlasne.przepisy = 2;
    const TPrzepis* records = owner.przepisy.data();
    const std::size_t before = KeptRecipeCount();

    KeepUntilExit(owner);

    EXPECT_EQ(KeptRecipeCount(), before + 3);
    EXPECT_TRUE(owner.przepisy.empty());
    EXPECT_EQ(owner.slwJednostki.size(), 0u);
    EXPECT_EQ(owner.slwJednostki.FindExact("szklanka"), nullptr);
    EXPECT_EQ(owner.wlasne.przepisy, TWlasne::kNone);
    // The records were moved, not copied: they are still where they were, readable.
    EXPECT_EQ(records[2].tytul, "Ros\xF3\xB3");
    EXPECT_EQ(records[0].skladniki[0].jednostka, "szklanka");
    // The emptied owner takes a new collection as a fresh one would.
    owner.przepisy.emplace_back().tytul = "Pierogi";
    EXPECT_EQ(owner.FirstOwnRecipe(), 1u);
}

TEST(KeptCollection, EachKeptCollectionIsNewAndEmpty) {
    TKolekcja& a = KeptCollection();
    a.przepisy.emplace_back();
    TKolekcja& b = KeptCollection();
    EXPECT_NE(&a, &b);
    EXPECT_TRUE(b.przepisy.empty());
    EXPECT_EQ(a.przepisy.size(), 1u);
}

} // namespace
} // namespace solvarin
