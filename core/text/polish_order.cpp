/*
 * Orders Windows-1250 texts through weight tables computed at compile time, one giving each byte
 * its place and one marking capitals. Comparison goes by place first, then by length, and only
 * then by case; sorting relies on that same comparison.
 */
#include "core/text/polish_order.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace solvarin {

namespace {

struct Weights {
    std::array<uint16_t, 256> primary{};
    std::array<uint8_t, 256> upper{}; // 1 for a capital letter
};

// Lower and upper case of each letter in alphabet order, Windows-1250.
constexpr struct {
    unsigned char lower, upper;
} kAlphabet[] = {
    {'a', 'A'},   {0xB9, 0xA5}, {'b', 'B'}, {'c', 'C'}, {0xE6, 0xC6}, {'d', 'D'},   {'e', 'E'},
    {0xEA, 0xCA}, {'f', 'F'},   {'g', 'G'}, {'h', 'H'}, {'i', 'I'},   {'j', 'J'},   {'k', 'K'},
    {'l', 'L'},   {0xB3, 0xA3}, {'m', 'M'}, {'n', 'N'}, {0xF1, 0xD1}, {'o', 'O'},   {0xF3, 0xD3},
    {'p', 'P'},   {'q', 'Q'},   {'r', 'R'}, {'s', 'S'}, {0x9C, 0x8C}, {'t', 'T'},   {'u', 'U'},
    {'v', 'V'},   {'w', 'W'},   {'x', 'X'}, {'y', 'Y'}, {'z', 'Z'},   {0x9F, 0x8F}, {0xBF, 0xAF},
};

constexpr Weights MakeWeights() {
    Weights w;
    // Everything that is no digit or Polish letter keeps its byte order, before the digits
    // (space and punctuation) or after the letters (other bytes of the upper half).
    for (int b = 0; b < 256; ++b)
        w.primary[b] = static_cast<uint16_t>(b < 0x80 ? b : 0x400 + b);
    // Digits move above all other ASCII weights, so "~" (0x7E) sorts before "0" although its byte
    // is higher.
    for (int d = 0; d < 10; ++d)
        w.primary['0' + d] = static_cast<uint16_t>(0x100 + d);
    for (std::size_t i = 0; i < std::size(kAlphabet); ++i) {
        // Both cases share one weight: "a" and "A" get 0x200, "ą" and "Ą" 0x201, "b" and "B"
        // 0x202.
        const auto weight = static_cast<uint16_t>(0x200 + i);
        w.primary[kAlphabet[i].lower] = weight;
        w.primary[kAlphabet[i].upper] = weight;
        w.upper[kAlphabet[i].upper] = 1;
    }
    return w;
}

constexpr Weights kWeights = MakeWeights();

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

int PolishCompare(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Without the casts a Polish letter could be a negative char and index outside the table.
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (kWeights.primary[x] != kWeights.primary[y])
            return Sign(kWeights.primary[x] - kWeights.primary[y]);
    }
    // Length outranks case, so "Al" comes before "ala".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Reached only when the texts differ at most in case: "Ala" against "ala" gives 1 - 0, so
        // the capital sorts later.
        if (kWeights.upper[x] != kWeights.upper[y])
            return Sign(kWeights.upper[x] - kWeights.upper[y]);
    }
    // Equal weights in both tables mean equal bytes, so only identical texts give zero.
    return Sign(a.compare(b));
}

void SortInPolishOrder(std::vector<std::string>& texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return PolishLess(a, b); });
}

} // namespace solvarin
