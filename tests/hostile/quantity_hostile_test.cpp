// Hostile quantity text and field values: huge numbers, the 64-bit edges, zero denominators.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/quantity/quantity.h"

namespace solvarin {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct ParseCase {
    std::string text;
    bool read;       // fault count 0
    int64_t licznik; // after Parse, not reduced
    int64_t mianownik;
    std::string written; // ToText afterwards
};

TEST(HostileQuantity, ParseTable) {
    const std::vector<ParseCase> cases = {
        {"1/0", true, 1, 0, ""},
        {"0/0", true, 0, 0, ""},
        {"0", true, 0, 100000, ""},
        {"/", true, 0, 0, ""},
        {"2147483647/1", true, 2147483647, 1, "2147483647"},
        {"2147483648/1", false, 0, 0, ""}, // a part beyond 32 bits
        {"1/2147483648", false, 0, 0, ""},
        {"2147483648 1/2", false, 0, 0, ""},
        {"2147483647 2147483647/2147483647", true, 4611686016279904256, 2147483647, "2147483648"},
        {"2147483647 3/2", true, 4294967297, 2, "2147483648 1/2"},
        {"92233720368547", true, 9223372036854700000, 100000, "92233720368547"},
        {"92233720368547,75807", true, kMax, 100000, "92233720368547 75807/100000"},
        {"92233720368547,75808", false, 0, 0, ""}, // just beyond 64 bits once scaled
        {"92233720368548", false, 0, 0, ""},
        {"99999999999999999999999999999999999999", false, 0, 0, ""},
        {"0,99999999999999999999", true, 99999, 100000, "99999/100000"},
        {"-1", false, 0, 0, ""},
        {"1e308", false, 0, 0, ""},
        {std::string("1\0/2", 4), false, 0, 0, ""},
        {"1/2 3", false, 0, 0, ""}, // a space after the slash
        {"1/ 2", false, 0, 0, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        TIlosc q;
        const int faults = q.Parse(c.text);
        EXPECT_EQ(faults == 0, c.read) << faults;
        EXPECT_EQ(q.Licznik, c.licznik);
        EXPECT_EQ(q.Mianownik, c.mianownik);
        EXPECT_FALSE(q.Plus);
        EXPECT_EQ(q.ToText(), c.written);
    }
}

TEST(HostileQuantity, MegabyteOfDigitsAndSlashes) {
    TIlosc q;
    EXPECT_NE(q.Parse(std::string(1 << 20, '9')), 0);
    EXPECT_EQ(q, TIlosc{});
    EXPECT_NE(q.Parse(std::string(1 << 20, '/')), 0);
    // A run of spaces counts as one: before a fraction it is no whole part, before a mixed
    // number it is a second space.
    EXPECT_EQ(q.Parse(std::string(1 << 20, ' ') + "1/2"), 0);
    EXPECT_EQ(q.ToText(), "1/2");
    EXPECT_NE(q.Parse(std::string(1 << 20, ' ') + "1 1/2"), 0);
    EXPECT_EQ(q, TIlosc{});
}

struct FieldCase {
    TIlosc value;
    std::string written;
    TIlosc reduced;
};

// Every operation is defined at the 64-bit edges; the texts are what ToText makes of them.
TEST(HostileQuantity, SixtyFourBitEdgeValues) {
    const std::vector<FieldCase> cases = {
        {{kMin, 1}, "-9223372036854775808", {kMin, 1}},
        {{kMin, -1}, "", {0, 0}}, // +2^63 has no 64-bit numerator
        {{kMin, kMin}, "1", {1, 1}},
        {{kMax, kMax}, "1", {1, 1}},
        {{kMax, 2}, "4611686018427387903 1/2", {kMax, 2}},
        {{kMin, 3}, "-9223372036854775808/3", {kMin, 3}},
        {{kMax, kMin}, "", {0, 0}}, // its positive denominator would be 2^63
        {{0, kMin}, "", {0, 1}},
        {{kMin, 0}, "", {kMin, 0}},
        {{kMax, 0, true}, "+", {kMax, 0, true}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.written);
        TIlosc q = c.value;
        (void)q.ToFloat();
        EXPECT_EQ(q.ToText(), c.written);
        EXPECT_EQ(q, c.reduced);
    }
}

TEST(HostileQuantity, ProductsBeyondSixtyFourBitsAreNoQuantity) {
    TIlosc big{3037000500, 1};
    big.Multiply(TIlosc{3037000500, 1});
    EXPECT_EQ(big, (TIlosc{0, 0}));
    TIlosc edge{kMin, 1};
    edge.Multiply(TIlosc{-1, 1});
    EXPECT_EQ(edge, (TIlosc{0, 0}));
    // Cancelling across keeps a product whose reduced form fits.
    TIlosc cancel{kMax, 2};
    cancel.Multiply(TIlosc{2, kMax});
    EXPECT_EQ(cancel, (TIlosc{1, 1}));
    // Zero denominators stay no quantity through every operation.
    TIlosc zero;
    zero.Parse("1/0");
    zero.Multiply(ParseIlosc("2"));
    EXPECT_EQ(zero.ToText(), "");
    zero.Invert();
    EXPECT_EQ(zero, (TIlosc{0, 1}));
    EXPECT_EQ(zero.ToText(), "");
    // 1/INT64_MIN has no positive 64-bit denominator.
    TIlosc inverted{kMin, 1};
    inverted.Invert();
    EXPECT_EQ(inverted, (TIlosc{0, 0}));
}

} // namespace
} // namespace solvarin
