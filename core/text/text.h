#pragma once
// Text helpers shared by every part: Windows-1250 conversion, ASCII upper-casing, ReplaceAll.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// Windows-1250 bytes to UTF-8; the five undefined bytes (81 83 88 90 98) become U+FFFD.
std::string Cp1250ToUtf8(std::string_view cp1250);

// What a character the code page lacks becomes: "?" (never BF, which is "ż" in this code page).
inline constexpr char kCp1250Replacement = '?';

// UTF-8 to Windows-1250; characters the code page lacks and invalid UTF-8 become `replacement`.
std::string Utf8ToCp1250(std::string_view utf8, char replacement = kCp1250Replacement);

// The characters a conversion to Windows-1250 could not keep. Invariant: `named` holds
// distinct characters (UTF-8; U+FFFD for bytes that are no UTF-8), at most kMaxNamed of them,
// in order of first meeting; `more` tells that others were met beyond them; `replaced` counts
// every replaced character, named or not.
struct LackingCharacters {
    static constexpr std::size_t kMaxNamed = 8;
    std::vector<std::string> named;
    bool more = false;
    std::size_t replaced = 0;
    // Counts one replaced character and names it when it is new and there is room.
    void Note(std::string_view character);
    bool empty() const { return replaced == 0; }
};

// Utf8ToCp1250 with "?" for what the code page lacks, noting each such character.
std::string Utf8ToCp1250(std::string_view utf8, LackingCharacters& lacking);

// The named characters for the cook: „Б”, „🍲” (and "…" when more were met than named).
std::string LackingCharactersText(const LackingCharacters& lacking);

// The Windows-1250 byte of a code point, or -1 when the code page lacks it.
int Cp1250ByteOf(char32_t cp);

// The length of the UTF-8 sequence at text[i] (i < size) and its code point in cp; 0 when the
// bytes there are no character (cut short, overlong, a surrogate, past U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// The first character of the UTF-8 text that Windows-1250 lacks, as UTF-8 (U+FFFD for invalid
// UTF-8); empty when the code page holds every character.
std::string FirstNotInCp1250(std::string_view utf8);

// Whether every character of the UTF-8 text has a Windows-1250 byte (and the text is valid).
bool IsCp1250Writable(std::string_view utf8);

// Only a..z become A..Z; every other byte (Polish letters included) is kept.
std::string AsciiUpper(std::string_view text);

// In-place variant of AsciiUpper.
void AsciiUpperInPlace(std::string& text);

// Every Windows-1250 lower-case letter becomes its capital: a..z and the code page's pairs
// (ą Ą, ć Ć, ę Ę, ł Ł, ń Ń, ó Ó, ś Ś, ź Ź, ż Ż, š Š, ž Ž and the rest); other bytes are kept,
// ß and ÷ among them.
std::string Cp1250Upper(std::string_view text);

// Lower case of Windows-1250 text: A-Z and the capitals of the code page (Ą, Ł, Ż ...).
std::string Cp1250Lower(std::string_view text);

// Equality under the ASCII upper-casing rule.
bool AsciiEqualNoCase(std::string_view a, std::string_view b);

// Every occurrence of `search` replaced left to right, never rescanning inserted text;
// an empty `search` leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);

// True for the bytes that are letters in Windows-1250 (ASCII and the Central European ones).
bool IsCp1250Letter(unsigned char c);

} // namespace solvarin
