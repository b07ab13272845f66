#include "core/text/text.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

// "zażółć gęślą jaźń" and the capitals, as Windows-1250 bytes and as UTF-8.
const std::string kPolishCp1250 =
    "za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
const std::string kPolishUtf8 = "zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";

TEST(Cp1250, PolishLettersRoundTrip) {
    EXPECT_EQ(Cp1250ToUtf8(kPolishCp1250), kPolishUtf8);
    EXPECT_EQ(Utf8ToCp1250(kPolishUtf8), kPolishCp1250);
}

TEST(Cp1250, EveryDefinedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
            continue;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << b;
    }
}

TEST(Cp1250, UndefinedBytesAndForeignCharacters) {
    EXPECT_EQ(Cp1250ToUtf8("\x81"), "\xEF\xBF\xBD");
    const struct {
        const char* utf8;
        const char* cp1250;
    } rows[] = {
        {"€", "\x80"},           // in the code page
        {"日本", "??"},          // not in it
        {"\xC3", "?"},           // cut sequence
        {"\xC0\xAF", "??"},      // overlong "/" is no slash
        {"\xED\xA0\x80", "???"}, // surrogate
        {"a\xFF"
         "b",
         "a?b"},
        {"😀", "?"}, // four-byte sequence
    };
    for (const auto& r : rows)
        EXPECT_EQ(Utf8ToCp1250(r.utf8), r.cp1250) << r.utf8;
    EXPECT_EQ(Utf8ToCp1250("日", '?'), "?");
}

TEST(Cp1250, CodePointsGoStraightToTheirByteAndToUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1250ToUtf8(byte);
        if (utf8 == "\xEF\xBF\xBD")
            continue; // an undefined byte
        char32_t cp = 0;
        // The code point back from its UTF-8 form, to check both directions at once.
        for (unsigned char c : utf8)
            cp = utf8.size() == 1 ? c : (cp << 6) | (c & 0x3F);
        if (utf8.size() == 2)
            cp &= 0x7FF;
        if (utf8.size() == 3)
            cp &= 0xFFFF;
        EXPECT_EQ(Cp1250ByteOf(cp), b) << b;
        std::string again;
        AppendUtf8(again, cp);
        EXPECT_EQ(again, utf8) << b;
    }
    const struct {
        char32_t cp;
        const char* utf8;
        int byte;
    } cases[] = {
        {0x4E2D, "\xE4\xB8\xAD", -1}, {0x1F600, "\xF0\x9F\x98\x80", -1},
        {0xD800, "\xEF\xBF\xBD", -1}, {0x110000, "\xEF\xBF\xBD", -1},
        {0x2200, "\xE2\x88\x80", -1}, {0x00FF, "\xC3\xBF", -1},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendUtf8(out, c.cp);
        EXPECT_EQ(out, c.utf8) << static_cast<uint32_t>(c.cp);
        EXPECT_EQ(Cp1250ByteOf(c.cp), c.byte) << static_cast<uint32_t>(c.cp);
    }
}

TEST(Cp1250Upper, EveryLetterPairOfTheCodePageFolds) {
    // Built from the code page itself: each lower-case letter whose capital is in it.
    const char* lower = "abcxyząćęłńóśźżšťžľşŕáâăäĺçčéëěíîďđňôőöřůúűüýţ";
    const char* upper = "ABCXYZĄĆĘŁŃÓŚŹŻŠŤŽĽŞŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢ";
    EXPECT_EQ(Cp1250ToUtf8(Cp1250Upper(Utf8ToCp1250(lower))), upper);
    EXPECT_EQ(Cp1250ToUtf8(Cp1250Upper(Utf8ToCp1250(upper))), upper);
    // No capital in the code page, or no letter: kept.
    const std::string kept = Utf8ToCp1250("ß÷×µ˙ 1-.") + std::string("\x81\x00", 2);
    EXPECT_EQ(Cp1250Upper(kept), kept);
}

TEST(AsciiRule, OnlyLatinLettersFold) {
    EXPECT_EQ(AsciiUpper("zupa \xBF\xF3\xB3"
                         "ta 1a"),
              "ZUPA \xBF\xF3\xB3TA 1A");
    EXPECT_TRUE(AsciiEqualNoCase("Zupy", "zUPY"));
    EXPECT_FALSE(AsciiEqualNoCase("\xAF"
                                  "ur",
                                  "\xBF"
                                  "ur")); // Ż vs ż differ
    EXPECT_FALSE(AsciiEqualNoCase("ab", "abc"));
}

TEST(ReplaceAll, Cases) {
    const struct {
        const char *text, *search, *replacement, *result;
    } rows[] = {
        {"a, b, c", ", ", "</td></tr><tr><td>", "a</td></tr><tr><td>b</td></tr><tr><td>c"},
        {"xx", "x", "xx", "xxxx"}, // inserted text is never searched again
        {"aaa", "aa", "b", "ba"},  // left to right, no overlap
        {"abc", "", "z", "abc"},   // empty search leaves the text
        {"[dodaj do notesu] x [dodaj do notesu]", "[dodaj do notesu]", "", " x "},
        {"", "a", "b", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ReplaceAll(r.text, r.search, r.replacement), r.result) << r.text;
}

} // namespace
} // namespace solvarin
