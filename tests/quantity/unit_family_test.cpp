/*
 * Checks the unit families and the exact arithmetic used to add and convert quantities. FamilyOf
 * finds the family of a unit key and UnitSize its size within that family; ScaleExact takes two
 * such sizes to carry a quantity from one unit to another. AddExact and ScaleExact return a
 * reduced fraction, or nullopt when the result cannot be held in 64 bits.
 */
#include "core/quantity/unit_family.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(FamilyOf, ThreeExactFamiliesAndNothingElse) {
    struct Case {
        const char* unit;
        const char* family; // nullptr: in no family
        int64_t size;
    };
    // One literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and the "e" of "eczka" is one.
    const Case cases[] = {
        {"g", "masa", 1},
        {"dag", "masa", 10},
        {"kg", "masa", 1000},
        {"ml", "obj\xEAto\x9C\xE6", 1},
        {"l", "obj\xEAto\x9C\xE6", 1000},
        {"\xB3y\xBF"
         "eczka",
         "miary kuchenne", 5},
        {"\xB3y\xBF"
         "ka",
         "miary kuchenne", 15},
        {"szklanka", "miary kuchenne", 250},
        {"szt.", nullptr, 0},
        {"", nullptr, 0},
        {"G", nullptr, 0}, // unit keys are exact, as the word forms look them up
        {"kg ", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const UnitFamily* f = FamilyOf(c.unit);
        if (c.family == nullptr) {
            EXPECT_EQ(f, nullptr);
            EXPECT_FALSE(UnitSize(c.unit).has_value());
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->name, c.family);
        EXPECT_EQ(UnitSize(c.unit), c.size);
    }
    // Families are compared by address, so units of one family must yield the same object.
    // Millilitres and glasses stay in separate families.
    EXPECT_EQ(FamilyOf("g"), FamilyOf("kg"));
    EXPECT_NE(FamilyOf("ml"), FamilyOf("szklanka"));
}

TEST(FamilyOf, UnitsSmallestFirst) {
    // The strict comparison of neighbours also rules out two units of equal size in a family.
    for (const char* unit : {"kg", "l", "szklanka"}) {
        const UnitFamily* f = FamilyOf(unit);
        ASSERT_NE(f, nullptr);
        for (std::size_t i = 1; i < f->units.size(); ++i)
            EXPECT_LT(f->units[i - 1].size, f->units[i].size);
    }
}

TEST(AddExact, SumsReducedAndRefusesWhatLeaves64Bits) {
    struct Case {
        TIlosc a, b;
        std::optional<TIlosc> sum;
    };
    // In the last row the denominators are neighbouring numbers with no common factor, and the sum
    // cannot be reduced, so its denominator stays beyond 64 bits.
    constexpr int64_t kMax = INT64_MAX;
    const Case cases[] = {
        {{1, 2}, {1, 3}, TIlosc{5, 6}},
        {{50000, 100000}, {1, 2}, TIlosc{1, 1}},
        {{0, 0}, {3, 4}, TIlosc{3, 4}},
        {{0, 5}, {0, 0}, TIlosc{0, 1}},
        {{6, 4}, {0, 1}, TIlosc{3, 2}},
        {{kMax, 1}, {1, 1}, std::nullopt},
        {{kMax - 1, 1}, {1, 1}, TIlosc{kMax, 1}},
        // Denominators whose product leaves 64 bits but whose sum reduces back into them.
        {{1, kMax}, {kMax - 1, kMax}, TIlosc{1, 1}},
        {{1, kMax}, {1, kMax - 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.Licznik << "/" << c.a.Mianownik << " + "
                                        << c.b.Licznik << "/" << c.b.Mianownik);
        EXPECT_EQ(AddExact(c.a, c.b), c.sum);
        EXPECT_EQ(AddExact(c.b, c.a), c.sum);
    }
}

TEST(AddExact, KeepsTheOrMoreMark) {
    TIlosc a{1, 2};
    a.Plus = true;
    const std::optional<TIlosc> s = AddExact(a, TIlosc{1, 2});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Plus);
}

TEST(ScaleExact, ConvertsBetweenUnitsExactly) {
    EXPECT_EQ(ScaleExact({20, 1}, 10, 1), (TIlosc{200, 1})); // 20 dag in g
    EXPECT_EQ(ScaleExact({350, 1}, 1, 10), (TIlosc{35, 1})); // 350 g in dag
    // A quantity is multiplied by the size of its unit and divided by the size of the wanted one:
    // 1/3 * 250 / 5 = 50/3.
    EXPECT_EQ(ScaleExact({1, 3}, 250, 5), (TIlosc{50, 3}));  // 1/3 glass in teaspoons
    EXPECT_EQ(ScaleExact({1, 2}, 1, 0), std::nullopt);
    EXPECT_EQ(ScaleExact({INT64_MAX, 1}, 1000, 1), std::nullopt);
    // Multiplying the numerator by 1000 first would overflow, yet the result fits, so it must be
    // returned; in the line before, the result itself is too large.
    EXPECT_EQ(ScaleExact({INT64_MAX, 1000}, 1000, 1), (TIlosc{INT64_MAX, 1}));
}

} // namespace
} // namespace solvarin
