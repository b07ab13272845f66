#pragma once
// Matching against keys that were upper-cased once per search, without allocating per recipe.
// Inline: these run for every line of every recipe in a search.

#include <cstring>
#include <string_view>

namespace solvarin {

// The byte under the ASCII rule: a..z become A..Z, everything else is kept.
constexpr char AsciiUpperByte(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Whether text[at..] starts with upperKey under the ASCII rule (the caller checks the length).
inline bool MatchesUpperKeyAt(std::string_view text, std::size_t at, std::string_view upperKey) {
    for (std::size_t j = 0; j < upperKey.size(); ++j) {
        if (AsciiUpperByte(text[at + j]) != upperKey[j])
            return false;
    }
    return true;
}

// Whether AsciiUpper(text) == upperKey, where upperKey is already upper-cased.
inline bool EqualsUpperKey(std::string_view text, std::string_view upperKey) {
    return text.size() == upperKey.size() && MatchesUpperKeyAt(text, 0, upperKey);
}

} // namespace solvarin
