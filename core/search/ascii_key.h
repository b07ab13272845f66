#pragma once
// Matching against keys that were upper-cased once per search, without allocating per recipe.

#include <string>
#include <string_view>

namespace solvarin {

// The byte under the ASCII rule: a..z become A..Z, everything else is kept.
constexpr char AsciiUpperByte(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Whether AsciiUpper(text) == upperKey, where upperKey is already upper-cased.
bool EqualsUpperKey(std::string_view text, std::string_view upperKey);

// Whether upperKey occurs in AsciiUpper(text); `scratch` is reused to avoid allocation.
bool ContainsUpperKey(std::string_view text, std::string_view upperKey, std::string& scratch);

} // namespace solvarin
