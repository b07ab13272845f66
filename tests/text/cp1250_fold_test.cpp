/*
 * Checks how UTF-8 text is fitted into the Polish code page: characters with a close equivalent
 * are replaced silently, while the rest become "?" and are listed in unheld.
 */
#include "core/text/cp1250_fold.h"

#include <gtest/gtest.h>

#include "core/text/text.h"

namespace solvarin {
namespace {

TEST(FoldToCp1250, CloseEquivalentsForWhatTheCodePageLacks) {
    const struct {
        // A fraction right after a digit gets a space, so "1½" becomes "1 1/2" and not "11/2"; "1
        // ½" gets no second one.
        const char* utf8;
        const char* cp1250AsUtf8; // the result, shown back in UTF-8
    } kCases[] = {
        {"½ łyżeczki", "1/2 łyżeczki"},
        {"1½ szklanki", "1 1/2 szklanki"},
        {"1 ½", "1 1/2"},
        {"¼ ¾ ⅓ ⅔ ⅛ ⅜ ⅝ ⅞ ⅕ ⅙", "1/4 3/4 1/3 2/3 1/8 3/8 5/8 7/8 1/5 1/6"},
        {"1⁄2", "1/2"},
        {"2‐3 ‑ ‒ ― −", "2-3 - - - -"},
        {"‛a‟ 5′ 6″", "'a\" 5' 6\""},
        {"a\u2009b\u202Fc\u2003d\u3000e", "a b c d e"},
        {"a\u200Bb\uFEFFc\u2060d", "abcd"},
        {"crème brûlée à la", "creme brulée a la"},
        {"jalapeño", "jalapeno"},
        // What the code page holds stays as it is: Polish quotes, dashes, ellipsis, degrees.
        {"„cytat” – 180°C…", "„cytat” – 180°C…"},
        {"zażółć gęślą jaźń ŻÓŁĆ", "zażółć gęślą jaźń ŻÓŁĆ"},
    };
    for (const auto& c : kCases) {
        const Cp1250Text got = FoldToCp1250(c.utf8);
        EXPECT_EQ(Cp1250ToUtf8(got.text), c.cp1250AsUtf8) << c.utf8;
        EXPECT_TRUE(got.unheld.empty()) << c.utf8;
    }
}

TEST(FoldToCp1250, OtherCharactersAreQuestionMarksAndNamedOnce) {
    // Each unknown character gives one "?", and so does the stray byte 0xFF, which is not valid
    // UTF-8 and is named by its value. The names follow the order of first appearance.
    const Cp1250Text got = FoldToCp1250("ryż 🍚 i 🍚, 寿司 \xFF.");
    EXPECT_EQ(Cp1250ToUtf8(got.text), "ryż ? i ?, ?? ?.");
    const std::vector<std::string> named = {"🍚 (U+1F35A)", "寿 (U+5BFF)", "司 (U+53F8)",
                                            "bajt 0xFF"};
    EXPECT_EQ(got.unheld, named);
}

} // namespace
} // namespace solvarin
