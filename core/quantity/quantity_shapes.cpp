#include "core/quantity/quantity_shapes.h"

#include <cstddef>
#include <cstdint>

namespace solvarin {

namespace {

// Nine digits stay below both of Parse's limits (2147483647 for a fraction's part, the 64-bit
// range for a decimal), so no shape read here can differ from Parse by overflowing.
constexpr std::size_t kMaxDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits at text[i], moving i past it; false when it is empty or too long.
bool ReadDigits(std::string_view text, std::size_t& i, int64_t& value) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        if (++i - start > kMaxDigits)
            return false;
    }
    return i > start;
}

// "D,F" or "D.F" after D: Parse's decimal, extra places truncated.
bool ReadDecimalPlaces(std::string_view text, std::size_t i, int64_t whole, TIlosc& out) {
    int64_t fraction = 0;
    int64_t scale = kDecimalScale;
    for (std::size_t places = 0; i < text.size(); ++i, ++places) {
        if (!IsDigit(text[i]))
            return false;
        if (places < kDecimalPlaces) {
            scale /= 10;
            fraction += (text[i] - '0') * scale;
        }
    }
    out = TIlosc{whole * kDecimalScale + fraction, kDecimalScale, false};
    return true;
}

// From the slash of "N/D" on: numerator N, plus whole times D for "W N/D".
bool ReadDenominator(std::string_view text, std::size_t slash, int64_t numerator, int64_t whole,
                     TIlosc& out) {
    std::size_t i = slash + 1;
    int64_t denominator = 0;
    if (!ReadDigits(text, i, denominator) || i != text.size())
        return false;
    out = TIlosc{numerator + whole * denominator, denominator, false};
    return true;
}

// "W N/D" from the byte after the space that follows W.
bool ReadMixed(std::string_view text, std::size_t i, int64_t whole, TIlosc& out) {
    int64_t numerator = 0;
    if (!ReadDigits(text, i, numerator) || i >= text.size() || text[i] != '/')
        return false;
    return ReadDenominator(text, i, numerator, whole, out);
}

} // namespace

bool ReadCommonShape(std::string_view text, TIlosc& out) {
    std::size_t i = 0;
    int64_t first = 0;
    if (!ReadDigits(text, i, first))
        return false;
    if (i == text.size()) {
        out = TIlosc{first * kDecimalScale, kDecimalScale, false};
        return true;
    }
    switch (text[i]) {
    case ',':
    case '.':
        return ReadDecimalPlaces(text, i + 1, first, out);
    case '/':
        return ReadDenominator(text, i, first, 0, out);
    case ' ':
        return ReadMixed(text, i + 1, first, out);
    default:
        return false;
    }
}

} // namespace solvarin
