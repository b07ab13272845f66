/*
 * Checks TIlosc, a quantity held as the fraction Licznik/Mianownik with a Plus mark for "or more".
 * Text goes in through Parse, which returns a count of faults, is worked on by Reduce, Invert and
 * Multiply, and comes out through ToText or Written. Decimals and whole numbers are stored over
 * 100000 until something reduces them, so equal numbers can have different fields. A zero in
 * either field counts as no quantity and is written as empty text, and a result beyond 64 bits
 * becomes 0/0.
 */
#include "core/quantity/quantity.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace solvarin {
namespace {

// One text with what is expected at each stage. A text with faults leaves 0/0 and not a partly
// read value, so its remaining columns are zeros and an empty string.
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
        // The copy is reduced so that q reaches ToText just as Parse left it, which shows that
        // ToText reduces by itself. For "1,234567" the fields 123456/100000 share the factor 32
        // and become 3858/3125, written "1 733/3125".
        TIlosc reduced = q;
        reduced.Reduce();
        EXPECT_EQ(reduced.Licznik, r.reducedL);
        EXPECT_EQ(reduced.Mianownik, r.reducedM);
        EXPECT_EQ(q.ToText(), r.written);
    }
}

// Nothing may follow the denominator, not even a space, and each number of a fraction must be at
// most 2147483647. At that limit the numerator is whole * denominator + numerator, which still
// fits in 64 bits.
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
    // The stored numerator is the number times 100000, so 92233720368547 is the largest whole part
    // that fits. The decimals ,75807 then fill the numerator up to the 64-bit maximum, and ,75808
    // is one too many.
    EXPECT_EQ(q.Parse("92233720368547"), 0);
    EXPECT_EQ(q.Licznik, int64_t{9223372036854700000});
    EXPECT_EQ(q.Parse("92233720368547,75807"), 0);
    EXPECT_EQ(q.Licznik, std::numeric_limits<int64_t>::max());
    EXPECT_NE(q.Parse("92233720368547,75808"), 0);
}

// The factor is the wanted portions times the inverse of the stored ones, 6 * 1/4 = 3/2, and each
// quantity is multiplied by it: 1 1/2 becomes 9/4, written "2 1/4". Invert also reduces, as 4 is
// held as 400000/100000 yet turns into 1/4.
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

    // ToText reduces the object it is called on, so the fields are different after the call.
    TIlosc five{500000, 100000};
    EXPECT_EQ(five.ToText(), "5");
    EXPECT_EQ(five, (TIlosc{5, 1}));

    TIlosc zero{0, 7};
    zero.Invert();
    EXPECT_EQ(zero, (TIlosc{7, 0})); // d/0: no quantity
    EXPECT_EQ(zero.ToFloat(), 0.0);
}

// The mark belongs to the value being changed: 3/2+ times 2 is 3+, and its inverse is 1/3+.
// Multiply does not take the mark over from its argument, and a marked value with no quantity is
// still written, as "+".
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

// The smallest 64-bit number has no positive counterpart, so negating it or dividing it by -1
// would be undefined behaviour. The results are discarded because the loop only has to run
// through; each operation gets its own copy since it changes the value in place.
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
    // +2^63 has no 64-bit numerator: no quantity, as a product beyond 64 bits.
    TIlosc m{lo, -1};
    EXPECT_EQ(m.ToText(), "");
    EXPECT_EQ(m, (TIlosc{0, 0}));
}

// Written is ToText without touching the value; IsZero agrees with "ToFloat gives 0.0".
TEST(Quantity, WrittenLeavesTheValueAndIsZeroReadsTheIntegers) {
    const TIlosc cases[] = {{500000, 100000}, {3, 2},       {0, 5},       {1, 0},
                            {0, 0},           {9, 4, true}, {0, 0, true}, {-6, -4}};
    for (const TIlosc& v : cases) {
        // ToText would reduce the table's value, so it runs on a copy and serves as the reference
        // for Written.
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

// The sign lives in the numerator after every operation, so no text has a negative
// denominator ("-1 1/-2" for the inverse of -2/3).
TEST(Quantity, OperationsKeepTheDenominatorPositive) {
    // Each row applies one operation and compares fields and text. Inverting -2/3 swaps the fields
    // to 3/-2 and moves the sign up, giving -3/2; reducing -6/-4 drops both signs and the factor
    // 2, giving 3/2. Square multiplies by the row's own value, so two negative denominators meet.
    enum class Op { Reduce, Invert, MultiplyByMinusOne, Square };
    const struct {
        const char* name;
        TIlosc value;
        Op op;
        TIlosc result;
        const char* written;
    } cases[] = {
        {"inverse of -2/3", {-2, 3}, Op::Invert, {-3, 2}, "-3/2"},
        {"inverse of -1/2", {-1, 2}, Op::Invert, {-2, 1}, "-2"},
        {"inverse of 2/-3", {2, -3}, Op::Invert, {-3, 2}, "-3/2"},
        {"2/-4 reduced", {2, -4}, Op::Reduce, {-1, 2}, "-1/2"},
        {"-6/-4 reduced", {-6, -4}, Op::Reduce, {3, 2}, "1 1/2"},
        {"0/-5 reduced", {0, -5}, Op::Reduce, {0, 1}, ""},
        {"or-more mark kept", {3, -1, true}, Op::Reduce, {-3, 1, true}, "-3+"},
        {"2/3 times -1", {2, 3}, Op::MultiplyByMinusOne, {-2, 3}, "-2/3"},
        {"1/-2 squared", {1, -2}, Op::Square, {1, 4}, "1/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIlosc q = c.value;
        switch (c.op) {
        case Op::Reduce:
            q.Reduce();
            break;
        case Op::Invert:
            q.Invert();
            break;
        case Op::MultiplyByMinusOne:
            q.Multiply(TIlosc{-1, 1});
            break;
        case Op::Square:
            q.Multiply(c.value);
            break;
        }
        EXPECT_EQ(q, c.result);
        EXPECT_EQ(q.Written(), c.written);
    }
}

// Whole(n) is n with the very fields Parse gives for its digits, so it writes and reads back
// unchanged; beyond what quantity text holds it is still n.
TEST(Quantity, WholeIsTheNumberAsParseReadsIt) {
    for (int64_t n : {int64_t{0}, int64_t{1}, int64_t{14}, int64_t{1000}, kMaxWhole}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TIlosc::Whole(n), ParseIlosc(std::to_string(n)));
        EXPECT_EQ(ParseIlosc(TIlosc::Whole(n).Written()), TIlosc::Whole(n));
    }
    const int64_t hi = std::numeric_limits<int64_t>::max();
    const int64_t lo = std::numeric_limits<int64_t>::min();
    // Up to kMaxWhole in size the number is stored over kDecimalScale; one step further the scaled
    // numerator would overflow, so it is stored over 1. Negative numbers are checked by fields and
    // text alone, because Parse counts a minus sign as a fault.
    const struct {
        int64_t n;
        TIlosc fields;
        const char* written;
    } cases[] = {
        {-3, {-3 * kDecimalScale, kDecimalScale}, "-3"},
        {-kMaxWhole, {-kMaxWhole * kDecimalScale, kDecimalScale}, "-92233720368547"},
        {kMaxWhole + 1, {kMaxWhole + 1, 1}, "92233720368548"},
        {-kMaxWhole - 1, {-kMaxWhole - 1, 1}, "-92233720368548"},
        {hi, {hi, 1}, "9223372036854775807"},
        {lo, {lo, 1}, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TIlosc::Whole(c.n), c.fields);
        EXPECT_EQ(TIlosc::Whole(c.n).Written(), c.written);
    }
}

// SameNumber compares what the fields stand for; == compares the fields.
TEST(Quantity, SameNumberComparesValuesExactly) {
    const int64_t hi = std::numeric_limits<int64_t>::max();
    const int64_t lo = std::numeric_limits<int64_t>::min();
    // The last rows need exact arithmetic. 2 over the smallest number is -2/2^63, the same as
    // -1/2^62. The final pair, -(2^63-1)/2^63 and -(2^63-2)/(2^63-1), differ by about 2^-126, so a
    // comparison through doubles would call them equal.
    const struct {
        const char* name;
        TIlosc a, b;
        bool same;
    } cases[] = {
        {"1/2 and 0,5", ParseIlosc("1/2"), ParseIlosc("0,5"), true},
        {"4 and 8/2", ParseIlosc("4"), ParseIlosc("8/2"), true},
        {"2/-4 and -1/2", {2, -4}, {-1, 2}, true},
        {"-1/2 and 1/2", {-1, 2}, {1, 2}, false},
        {"or-more mark ignored", {1, 2, true}, {1, 2}, true},
        {"zero and no quantity", ParseIlosc("0"), TIlosc{}, true},
        {"1/0 and 0/7", {1, 0}, {0, 7}, true},
        {"zero and a number", TIlosc{}, ParseIlosc("1"), false},
        {"one part in 100000 apart", ParseIlosc("90000000000000,00001"),
         ParseIlosc("90000000000000"), false},
        {"1 as the largest and as the smallest fields", {hi, hi}, {lo, lo}, true},
        {"-1/2^62 with the sign on either side", {2, lo}, {-1, hi / 2 + 1}, true},
        {"near -1, apart beyond a double's reach", {hi, lo}, {hi - 1, lo + 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.SameNumber(c.b), c.same);
        EXPECT_EQ(c.b.SameNumber(c.a), c.same);
    }
    // The fields are 1/2 and 50000/100000, so == tells apart what SameNumber holds equal.
    EXPECT_FALSE(ParseIlosc("1/2") == ParseIlosc("0,5"));
}

} // namespace
} // namespace solvarin
