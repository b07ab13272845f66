#include "core/quantity/quantity.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace solvarin {
namespace {

struct ParseRow {
    const char* text;
    int faults;
    int64_t licznik, mianownik; // right after Parse
    int64_t reducedL, reducedM; // after Reduce
    const char* written;        // ToText
};

// The worked examples of the quantity format, plus the edge cases that can break.
const ParseRow kRows[] = {
    {"1 1/2", 0, 3, 2, 3, 2, "1 1/2"},
    {"1/2", 0, 1, 2, 1, 2, "1/2"},
    {"4/2", 0, 4, 2, 2, 1, "2"},
    {"0,5", 0, 50000, 100000, 1, 2, "1/2"},
    {"2.5", 0, 250000, 100000, 5, 2, "2 1/2"},
    {"0,3", 0, 30000, 100000, 3, 10, "3/10"},
    {"250", 0, 25000000, 100000, 250, 1, "250"},
    {"1,234567", 0, 123456, 100000, 3858, 3125, "1 733/3125"},
    {"", 0, 0, 100000, 0, 1, ""},
    {"1  1/2", 0, 3, 2, 3, 2, "1 1/2"},
    {"2 szt", 4, 0, 0, 0, 0, ""},
    {"1/2/3", 1, 0, 0, 0, 0, ""},
    {"1,5/2", 1, 0, 0, 0, 0, ""},
    {"1 1 1/2", 1, 0, 0, 0, 0, ""},
    {"1 1", 1, 0, 0, 0, 0, ""},
    // zero and no quantity are both written as nothing
    {"0", 0, 0, 100000, 0, 1, ""},
    {"1/0", 0, 1, 0, 1, 0, ""},
    {"/2", 0, 0, 2, 0, 1, ""},
    {"3/", 0, 3, 0, 3, 0, ""},
    // space before a fraction is ignored, around a decimal it is a fault
    {" 1/2", 0, 1, 2, 1, 2, "1/2"},
    {" 5", 1, 0, 0, 0, 0, ""},
    {"5 ", 1, 0, 0, 0, 0, ""},
    // five decimal places kept, the rest truncated
    {"0,123456", 0, 12345, 100000, 2469, 20000, "2469/20000"},
    {"1.", 0, 100000, 100000, 1, 1, "1"},
    {".5", 0, 50000, 100000, 1, 2, "1/2"},
    {".", 0, 0, 100000, 0, 1, ""},
    // spaces are collapsed in the text, before other characters are dropped
    {"2 x 3", 3, 0, 0, 0, 0, ""},
    {"1\t1/2", 1, 0, 0, 0, 0, ""}, // the tab is dropped: "11/2" would read, but the fault stops it
    {"-1", 1, 0, 0, 0, 0, ""},
    {"ż", 2, 0, 0, 0, 0, ""}, // two bytes in UTF-8, both faults
};

TEST(Quantity, ParseReduceAndWriteTable) {
    for (const ParseRow& r : kRows) {
        SCOPED_TRACE(std::string("text \"") + r.text + "\"");
        TIlosc q;
        EXPECT_EQ(q.Parse(r.text), r.faults);
        EXPECT_EQ(q.Licznik, r.licznik);
        EXPECT_EQ(q.Mianownik, r.mianownik);
        EXPECT_FALSE(q.Plus);
        TIlosc reduced = q;
        reduced.Reduce();
        EXPECT_EQ(reduced.Licznik, r.reducedL);
        EXPECT_EQ(reduced.Mianownik, r.reducedM);
        EXPECT_EQ(q.ToText(), r.written);
    }
}

TEST(Quantity, FractionsThatDoNotFitAreFaults) {
    const char* texts[] = {"1/2 3", "1/2 ", "2147483648/2", "1/2147483648", "2147483648 1/2"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        TIlosc q;
        EXPECT_NE(q.Parse(t), 0);
        EXPECT_EQ(q.Licznik, 0);
        EXPECT_EQ(q.Mianownik, 0);
    }
    TIlosc max;
    EXPECT_EQ(max.Parse("2147483647 2147483647/2147483647"), 0);
    EXPECT_EQ(max.Licznik, int64_t{2147483647} + int64_t{2147483647} * 2147483647);
}

TEST(Quantity, HugeDecimalIsAFaultNotAWrap) {
    TIlosc q;
    EXPECT_NE(q.Parse("99999999999999999999"), 0);
    EXPECT_EQ(q.Mianownik, 0);
    EXPECT_EQ(q.Parse("92233720368547"), 0);
    EXPECT_EQ(q.Licznik, int64_t{9223372036854700000});
    EXPECT_EQ(q.Parse("92233720368547,75807"), 0);
    EXPECT_EQ(q.Licznik, std::numeric_limits<int64_t>::max());
    EXPECT_NE(q.Parse("92233720368547,75808"), 0);
}

TEST(Quantity, ScalingFourPortionsToSix) {
    TIlosc porcje = ParseIlosc("4"), docelowa = ParseIlosc("6");
    porcje.Invert();
    EXPECT_EQ(porcje.Licznik, 1);
    EXPECT_EQ(porcje.Mianownik, 4);
    docelowa.Multiply(porcje);
    const struct {
        const char* stored;
        const char* scaled;
    } lines[] = {{"1 1/2", "2 1/4"}, {"1/2", "3/4"}, {"250", "375"}};
    for (const auto& l : lines) {
        TIlosc q = ParseIlosc(l.stored);
        q.Multiply(docelowa);
        EXPECT_EQ(q.ToText(), l.scaled) << l.stored;
    }
}

TEST(Quantity, InvertMultiplyAndInPlaceReduction) {
    TIlosc q{3, 2};
    q.Invert();
    EXPECT_EQ(q, (TIlosc{2, 3}));
    q.Multiply(TIlosc{3, 2});
    EXPECT_EQ(q, (TIlosc{1, 1}));
    EXPECT_EQ(q.ToText(), "1");

    TIlosc five{500000, 100000};
    EXPECT_EQ(five.ToText(), "5");
    EXPECT_EQ(five, (TIlosc{5, 1}));

    TIlosc zero{0, 7};
    zero.Invert();
    EXPECT_EQ(zero, (TIlosc{7, 0})); // d/0: no quantity
    EXPECT_EQ(zero.ToFloat(), 0.0);
}

TEST(Quantity, PlusMarkSurvivesOperationsAndIsWritten) {
    TIlosc q{3, 2, true};
    q.Multiply(TIlosc{2, 1, false});
    q.Invert();
    q.Reduce();
    EXPECT_TRUE(q.Plus);
    EXPECT_EQ(q.ToText(), "1/3+");
    TIlosc none{0, 0, true};
    EXPECT_EQ(none.ToText(), "+");
    TIlosc other{1, 1, true};
    TIlosc plain{2, 1};
    plain.Multiply(other);
    EXPECT_FALSE(plain.Plus);
}

TEST(Quantity, OverflowingProductIsNoQuantity) {
    const int64_t big = std::numeric_limits<int64_t>::max();
    TIlosc q{big, 1};
    q.Multiply(TIlosc{big, 1});
    EXPECT_EQ(q, (TIlosc{0, 0}));
    EXPECT_EQ(q.ToText(), "");

    // cancelling across keeps a product that only the intermediate overflowed
    TIlosc a{big, 3};
    a.Multiply(TIlosc{3, big});
    EXPECT_EQ(a, (TIlosc{1, 1}));
}

TEST(Quantity, ExtremeValuesAreDefined) {
    const int64_t lo = std::numeric_limits<int64_t>::min();
    const int64_t hi = std::numeric_limits<int64_t>::max();
    const TIlosc values[] = {{lo, lo}, {lo, -1}, {lo, 1}, {-1, lo},
                             {hi, lo}, {lo, hi}, {0, lo}, {lo, 0}};
    for (TIlosc v : values) {
        TIlosc a = v, b = v, c = v;
        a.Reduce();
        b.Invert();
        c.Multiply(v);
        (void)a.ToText();
        (void)b.ToText();
        (void)c.ToText();
        (void)v.ToFloat();
    }
    TIlosc m{lo, -1};
    EXPECT_EQ(m.ToText(), "-9223372036854775808/-1");
}

// Written is ToText without touching the value; IsZero agrees with "ToFloat gives 0.0".
TEST(Quantity, WrittenLeavesTheValueAndIsZeroReadsTheIntegers) {
    const TIlosc cases[] = {{500000, 100000}, {3, 2},       {0, 5},       {1, 0},
                            {0, 0},           {9, 4, true}, {0, 0, true}, {-6, -4}};
    for (const TIlosc& v : cases) {
        TIlosc copy = v;
        const std::string expected = copy.ToText();
        const TIlosc before = v;
        EXPECT_EQ(v.Written(), expected);
        EXPECT_EQ(v, before);
        EXPECT_EQ(v.IsZero(), v.ToFloat() == 0.0);
    }
    EXPECT_EQ(ParseIlosc("0,5").Written(), "1/2");
    EXPECT_EQ(ParseIlosc("0,5").Mianownik, kDecimalScale);
}

} // namespace
} // namespace solvarin
