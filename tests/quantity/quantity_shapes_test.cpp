/*
 * Holds Parse, which takes a shortcut for common shapes, to the result of ParseAnyShape, in fault
 * count and in every field. Texts come from two generators, one exhaustive over short texts and
 * one random over long digit runs, and both go through ExpectAsParse. A last test pins the exact
 * fields for a few shapes and shows two texts the shortcut declines.
 */
#include "core/quantity/quantity_shapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace solvarin {
namespace {

// Parse, with its shortcut for the common shapes, against the general rules alone.
void ExpectAsParse(const std::string& text) {
    // Both values start as 7/7 with the mark set, so a field that one reader writes and the other
    // leaves alone shows up as a difference.
    TIlosc expected{7, 7, true};
    const int expectedFaults = ParseAnyShape(text, expected);
    TIlosc got{7, 7, true};
    const int faults = got.Parse(text);
    ASSERT_EQ(faults, expectedFaults) << '"' << text << '"';
    ASSERT_EQ(got, expected) << '"' << text << '"';
}

// Every text of up to six bytes over the bytes that decide a shape.
TEST(QuantityShortcut, AsParseForEveryShortText) {
    constexpr std::string_view kBytes = "0159 ,./x";
    std::string text;
    for (std::size_t length = 0; length <= 6; ++length) {
        std::size_t total = 1;
        for (std::size_t k = 0; k < length; ++k)
            total *= kBytes.size();
        text.assign(length, ' ');
        for (std::size_t n = 0; n < total; ++n) {
            std::size_t rest = n;
            // The base-9 digits of n pick the bytes, lowest first, so each n below total gives a
            // different text: for length 2, n = 10 gives "11".
            for (std::size_t k = 0; k < length; ++k, rest /= kBytes.size())
                text[k] = kBytes[rest % kBytes.size()];
            ExpectAsParse(text);
        }
    }
}

// Digit runs around the lengths where Parse's limits start to matter.
TEST(QuantityShortcut, AsParseForLongDigitRuns) {
    std::mt19937_64 random(8);
    const std::string shapes[] = {"A", "A,B", "A.B", "A/B", "A B/C", "A,", "A/", "A B/"};
    for (int round = 0; round < 20000; ++round) {
        for (const std::string& shape : shapes) {
            std::string text;
            for (char c : shape) {
                if (c < 'A' || c > 'C') {
                    text.push_back(c);
                    continue;
                }
                // Each letter of a shape becomes its own run of 1 to 12 digits; in odd rounds a
                // run starts with 9, which brings it nearer to the limits.
                const std::size_t digits = 1 + random() % 12;
                for (std::size_t k = 0; k < digits; ++k)
                    text.push_back(
                        static_cast<char>('0' + (k == 0 && round % 2 ? 9 : random() % 10)));
            }
            ExpectAsParse(text);
        }
    }
}

int ParseQ(std::string_view text, TIlosc& q) {
    return q.Parse(text);
}

TEST(QuantityShortcut, CommonShapes) {
    TIlosc q;
    EXPECT_EQ(ParseQ("250", q), 0);
    EXPECT_EQ(q, (TIlosc{25000000, 100000, false}));
    EXPECT_EQ(ParseQ("0,25", q), 0);
    EXPECT_EQ(q, (TIlosc{25000, 100000, false}));
    // Only five decimals are kept, so the 7 is cut off and 1,23456 becomes 123456/100000.
    EXPECT_EQ(ParseQ("1,234567", q), 0);
    EXPECT_EQ(q, (TIlosc{123456, 100000, false}));
    EXPECT_EQ(ParseQ("1/4", q), 0);
    EXPECT_EQ(q, (TIlosc{1, 4, false}));
    EXPECT_EQ(ParseQ("2 1/2", q), 0);
    EXPECT_EQ(q, (TIlosc{5, 2, false}));
    EXPECT_EQ(ParseQ("1/0", q), 0);
    EXPECT_EQ(q, (TIlosc{1, 0, false}));
    EXPECT_EQ(ParseQ("2 szt", q), 4);
    EXPECT_EQ(q, TIlosc{});
    EXPECT_FALSE(ReadCommonShape("2 szt", q));
    EXPECT_FALSE(ReadCommonShape("1234567890", q)); // ten digits go the general way
}

} // namespace
} // namespace solvarin
