/*
 * Splits a Windows-1250 text into tokens in one pass from left to right. Each token starts where
 * the last ended, white space aside, and takes at least one byte, so the loop always moves on;
 * "10min" gives a number and a word. Tokens hold offsets and a lowered copy, so they do not depend
 * on the text staying alive.
 */
#include "core/cooking/word_scan.h"

#include <cctype>

namespace solvarin {

namespace {

// A plain range check gives the same answer in any locale and for negative char values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Kept in a double, so a long run of digits loses precision instead of overflowing an integer.
double DigitsValue(std::string_view digits) {
    double v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

std::size_t DigitsEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

} // namespace

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0) {
            ++i;
            continue;
        }
        Token t{Token::Kind::Other, i, i + 1, {}, 0};
        if (IsDigit(text[i])) {
            t.kind = Token::Kind::Number;
            std::size_t e = DigitsEnd(text, i);
            t.value = DigitsValue(text.substr(i, e - i));
            // "1,5" and "1.5" are one number; "3/4" a fraction. A separator not followed by a
            // digit ends the number ("2, 3").
            if (e + 1 < text.size() && (text[e] == ',' || text[e] == '.') && IsDigit(text[e + 1])) {
                const std::size_t f = DigitsEnd(text, e + 1);
                // For "1,25" scale becomes 100 and the value 1 + 25 / 100.
                double scale = 1;
                for (std::size_t k = e + 1; k < f; ++k)
                    scale *= 10;
                t.value += DigitsValue(text.substr(e + 1, f - e - 1)) / scale;
                e = f;
            } else if (e + 1 < text.size() && text[e] == '/' && IsDigit(text[e + 1])) {
                const std::size_t f = DigitsEnd(text, e + 1);
                const double den = DigitsValue(text.substr(e + 1, f - e - 1));
                // A zero denominator gives 0 instead of a division by zero.
                t.value = den > 0 ? t.value / den : 0;
                e = f;
            }
            t.end = e;
        } else if (IsCp1250Letter(c)) {
            t.kind = Token::Kind::Word;
            std::size_t e = i;
            while (e < text.size() && IsCp1250Letter(static_cast<unsigned char>(text[e])))
                ++e;
            t.end = e;
        }
        t.lower = Cp1250Lower(text.substr(t.begin, t.end - t.begin));
        tokens.push_back(std::move(t));
        i = tokens.back().end;
    }
    return tokens;
}

} // namespace solvarin
