/*
 * Exercises the nutrition table's parser and its lookups. The lookup tests build a fresh
 * FixtureTable() and compare figures, unit weights, shares and flags with expected values; the
 * rest hand small texts straight to NutritionTable::Parse. Find answers with a pointer, null for
 * an unknown name, so each test that reads a row keeps its table in a local variable meanwhile.
 * Malformed input must end in an Error whose message tells the line number.
 */
#include "core/nutrition/nutrition_table.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "tests/nutrition/fixture_table.h"

namespace solvarin {
namespace {

TEST(NutritionTable, ReadsTheFiguresInTheTablesColumnOrderIntoTheLabelsOrder) {
    const NutritionTable t = test::FixtureTable();
    const NutritionRow* row = t.Find("maka");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Energy)], 300);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Protein)], 10);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Fat)], 1);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Saturated)], 0.5);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Carbs)], 70);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Sugars)], 1);
    EXPECT_EQ(row->per100g[static_cast<int>(Nutrient::Fibre)], 3);
    EXPECT_EQ(row->units.at("szklanka"), 140);
    // Allergens are a bit mask with one bit at each enumerator's position, so equality also proves
    // that no other allergen is set.
    EXPECT_EQ(row->allergens, 1u << static_cast<int>(Allergen::Gluten));
    EXPECT_EQ(t.Find("sol")->per100g[static_cast<int>(Nutrient::Salt)], 100);
}

TEST(NutritionTable, NamesMatchIgnoringAsciiCaseAsInTheDictionary) {
    const NutritionTable t = test::FixtureTable();
    EXPECT_EQ(t.Find("MAKA"), t.Find("maka"));
    EXPECT_EQ(t.Find("mak"), nullptr);
}

TEST(NutritionTable, ReadsTheUnitLinesAndRemarkShares) {
    const NutritionTable t = test::FixtureTable();
    EXPECT_EQ(t.MillilitresIn("szklanka"), 250);
    // A pinch has a weight but no volume: 0 is the answer for a unit without millilitres, and its
    // half gram comes from the separate lookup below.
    EXPECT_EQ(t.MillilitresIn("szczypta"), 0);
    EXPECT_EQ(t.GramsOfAnyIn("szczypta"), 0.5);
    // The phrase is found inside a longer remark. The literal is split after \xBF because a hex
    // escape takes in every hex digit that follows, and the "e" of "enia" is one.
    EXPECT_EQ(t.KeptByRemark("obficie, do sma\xBF"
                             "enia"),
              20);
    EXPECT_EQ(t.KeptByRemark("drobno posiekana"), -1);
}

TEST(NutritionTable, ALinesEatenShareBelongsToItsRecipeLineAndName) {
    const NutritionTable t = test::FixtureTable();
    // Title, line number and name must all match, the title to its last space; -1 means no share,
    // a value no real percentage can have.
    EXPECT_EQ(t.EatenShareOf("Barszcz", 2, "ziemniaki"), 10);
    EXPECT_EQ(t.EatenShareOf("Barszcz", 1, "ziemniaki"), -1);
    EXPECT_EQ(t.EatenShareOf("Barszcz", 2, "maka"), -1); // the line was edited since
    EXPECT_EQ(t.EatenShareOf("Barszcz ", 2, "ziemniaki"), -1);
}

TEST(NutritionTable, DietWordsSetTheirFlags) {
    const NutritionTable t = test::FixtureTable();
    EXPECT_TRUE(t.Find("mleko")->animal);
    EXPECT_TRUE(t.Find("mleko")->lactose);
    EXPECT_FALSE(t.Find("mleko")->meat);
    EXPECT_TRUE(t.Find("boczek")->meat);
    EXPECT_FALSE(t.Find("olej")->animal);
}

TEST(NutritionTable, TheFirstRowOfANameWins) {
    // The names differ only in case, so the second row is a duplicate: the size stays 1 and the
    // figure 1 is kept, not 2.
    const NutritionTable t = NutritionTable::Parse("a\t1\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\t\ts\nA"
                                                   "\t2\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\t\ts\n");
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.Find("a")->per100g[0], 1);
}

struct BadLine {
    const char* behaviour;
    const char* line;
};

class MalformedLine : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, IsAnErrorNamingItsLine) {
    // The comment line in front puts the bad line second, so the test also proves that skipped
    // lines are counted.
    const std::string text = std::string("# first\n") + GetParam().line + "\n";
    try {
        NutritionTable::Parse(text);
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("wiersz 2"), std::string::npos) << e.what();
    }
}

// Apart from the line with too few fields, the ingredient rows are complete and wrong in one field
// only, so a rejection can be traced to that field.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedLine,
    testing::Values(
        BadLine{"too few fields", "a\t1\t2"},
        BadLine{"a figure that is no number", "a\tx\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\t\ts"},
        BadLine{"a negative figure", "a\t-1\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\t\ts"},
        BadLine{"a figure with trailing text", "a\t1kcal\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\t\ts"},
        BadLine{"a share over 100", "a\t1\t0\t0\t0\t0\t0\t0\t0\t101\t100\t\t\t\ts"},
        BadLine{"a share with decimals", "a\t1\t0\t0\t0\t0\t0\t0\t0\t100\t50.5\t\t\t\ts"},
        BadLine{"a unit without weight", "a\t1\t0\t0\t0\t0\t0\t0\t0\t100\t100\tszt.\t\t\ts"},
        BadLine{"an unknown allergen", "a\t1\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\tkurz\t\ts"},
        BadLine{"an unknown diet word", "a\t1\t0\t0\t0\t0\t0\t0\t0\t100\t100\t\t\tkoszerne\ts"},
        BadLine{"an unknown @ line", "@nic\tx"},
        BadLine{"a remark share without phrase", "@zostaje\t\t20"},
        BadLine{"a line share of line 0", "@udzial\tA\t0\ta\t20"},
        BadLine{"a line share of no line number", "@udzial\tA\tx\ta\t20"},
        BadLine{"a line share over 100", "@udzial\tA\t1\ta\t120"},
        BadLine{"a line share without name", "@udzial\tA\t1\t\t20"}),
    [](const auto& info) {
        std::string name = info.param.behaviour;
        // GoogleTest accepts only letters, digits and underscores in parameter names, and these
        // hold spaces and "@". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace solvarin
