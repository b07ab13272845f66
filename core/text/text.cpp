/*
 * Converts text between UTF-8 and Windows-1250, and changes case, compares and replaces on bytes.
 * One table of the code page's upper half drives both directions: Cp1250ToUtf8 indexes it and
 * writes through AppendUtf8, while the way back decodes with DecodeUtf8 and looks the code point
 * up in a reversed copy. Both Utf8ToCp1250 overloads share one template and differ in what they do
 * about characters they cannot keep. Case changes work byte for byte, so the length stays the
 * same.
 */
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace solvarin {
namespace {

// Unicode code points of Windows-1250 bytes 0x80..0xFF; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every character of the code page lies below U+2200, so the reverse lookup is one table.
constexpr char32_t kReverseLimit = 0x2200;

// kHighHalf turned round: its entry 0x33 is U+0142, so bytes[0x0142] becomes 0xB3. Undefined bytes
// are skipped, which keeps slot 0 free of a false entry.
struct ReverseTable {
    std::array<uint8_t, kReverseLimit> bytes{}; // 0 = not in the code page (U+0000 is ASCII)
    ReverseTable() {
        for (std::size_t i = 0; i < kHighHalf.size(); ++i)
            if (kHighHalf[i] != 0)
                bytes[kHighHalf[i]] = static_cast<uint8_t>(0x80 + i);
    }
};

} // namespace

// The lead byte gives the length and the first bits, and each further byte adds six. For C5 82 the
// length is 2, C5 & 1F is 5, and (5 << 6) | 2 is U+0142. On a result of 0, cp may hold a
// half-built value and must not be used.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = b0 < 0x80           ? 1
                      : (b0 >> 5) == 0x6  ? 2
                      : (b0 >> 4) == 0xE  ? 3
                      : (b0 >> 3) == 0x1E ? 4
                                          : 0;
    // A stray continuation byte (80..BF) has length 0. The size check comes before the loop, which
    // could otherwise read past the end.
    if (len == 0 || i + len > text.size())
        return 0;
    if (len == 1) {
        cp = b0;
        return 1;
    }
    cp = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each length, indexed by len. C0 80 decodes to 0, which is
    // below 0x80, so it is refused.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0; // overlong forms and surrogates are not characters
    return len;
}

int Cp1250ByteOf(char32_t cp) {
    if (cp < 0x80)
        return static_cast<int>(cp);
    // Built once, on the first call with a code point outside ASCII.
    static const ReverseTable table;
    // The limit is tested before indexing, since a code point may be far larger than the table.
    const uint8_t b = cp < kReverseLimit ? table.bytes[cp] : 0;
    return b != 0 ? b : -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // The substitute U+FFFD then takes the three-byte branch below.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC comes out as E2 82 AC: the top four bits go into the lead byte, then six bits
        // into each of the other two.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    // Only an estimate: characters from the upper half take two or three bytes, and the string
    // grows when they are many.
    out.reserve(cp1250.size() + cp1250.size() / 8);
    for (char c : cp1250) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            const char16_t cp = kHighHalf[b - 0x80];
            AppendUtf8(out, cp != 0 ? cp : 0xFFFD);
        }
    }
    return out;
}

namespace {

// The conversion, telling `lacking` each character it replaces (the character's bytes).
template <class Lacking>
std::string ToCp1250(std::string_view utf8, char replacement, Lacking lacking) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {
            out += replacement;
            lacking(std::string_view("\xEF\xBF\xBD"));
            // Only one byte is skipped, so decoding can pick up at the next valid character. A
            // cut-short E2 82 therefore gives two replacements, while a valid character the code
            // page lacks gives one, whatever its length.
            ++i;
            continue;
        }
        const int b = Cp1250ByteOf(cp);
        if (b < 0) {
            out += replacement;
            lacking(utf8.substr(i, len));
        } else {
            out += static_cast<char>(b);
        }
        i += len;
    }
    return out;
}

} // namespace

std::string Utf8ToCp1250(std::string_view utf8, char replacement) {
    return ToCp1250(utf8, replacement, [](std::string_view) {});
}

void LackingCharacters::Note(std::string_view character) {
    // Counted before the search, so repeats count too.
    ++replaced;
    // Searched before the room is checked, so a repeat of a named character does not set `more`.
    if (std::find(named.begin(), named.end(), character) != named.end())
        return;
    if (named.size() < kMaxNamed)
        named.emplace_back(character);
    else
        more = true;
}

// `lacking` is not cleared first, so one object can gather the characters of several conversions.
std::string Utf8ToCp1250(std::string_view utf8, LackingCharacters& lacking) {
    return ToCp1250(utf8, kCp1250Replacement,
                    [&lacking](std::string_view character) { lacking.Note(character); });
}

std::string LackingCharactersText(const LackingCharacters& lacking) {
    std::string text;
    for (const std::string& c : lacking.named)
        text += (text.empty() ? "\u201E" : ", \u201E") + c + "\u201D";
    // Note sets `more` only once `named` is full, so the comma has a character before it.
    if (lacking.more)
        text += ", \u2026";
    return text;
}

std::string FirstNotInCp1250(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        // Invalid bytes must give a non-empty answer, because IsCp1250Writable takes an empty one
        // to mean that the whole text fits.
        if (len == 0)
            return "\xEF\xBF\xBD";
        if (Cp1250ByteOf(cp) < 0)
            return std::string(utf8.substr(i, len));
        i += len;
    }
    return {};
}

bool IsCp1250Writable(std::string_view utf8) {
    return FirstNotInCp1250(utf8).empty();
}

void AsciiUpperInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

namespace {

// Capital of each byte; built once from the code page's lower-case ranges.
struct Cp1250Capitals {
    char of[256];
    Cp1250Capitals() {
        // Starts with each byte as its own capital, so bytes without a pair pass through
        // unchanged.
        for (int b = 0; b < 256; ++b)
            of[b] = static_cast<char>(b);
        const auto pair = [this](int lower, int upper) { of[lower] = static_cast<char>(upper); };
        for (int b = 'a'; b <= 'z'; ++b)
            pair(b, b - 0x20);
        // š ś ť ž ź
        for (int b : {0x9A, 0x9C, 0x9D, 0x9E, 0x9F})
            pair(b, b - 0x10);
        // These pairs lie at uneven distances (0x10, 0x14 and 2), so they are listed singly.
        pair(0xB3, 0xA3); // ł Ł
        pair(0xB9, 0xA5); // ą Ą
        pair(0xBA, 0xAA); // ş Ş
        pair(0xBE, 0xBC); // ľ Ľ
        pair(0xBF, 0xAF); // ż Ż
        // ŕ..ţ, except ÷ (F7), which is no letter
        for (int b = 0xE0; b <= 0xFE; ++b)
            if (b != 0xF7)
                pair(b, b - 0x20);
    }
};

// Filled during static initialisation, so another file's static initialiser must not count on
// Cp1250Upper.
const Cp1250Capitals kCapitals;

} // namespace

// Works out by ranges the reverse of the pairs in Cp1250Capitals; a pair changed in one place must
// be changed in the other. D7 is left out because it is the sign ×, which would otherwise turn
// into ÷ (F7).
std::string Cp1250Lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned char l = c;
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            l = c + 0x20;
        else if (c == 0x8A || (c >= 0x8C && c <= 0x8F))
            l = c + 0x10;
        else if (c == 0xA3 || c == 0xAA || c == 0xAF)
            l = c == 0xAF ? 0xBF : c + 0x10;
        else if (c == 0xA5)
            l = 0xB9;
        else if (c == 0xBC)
            l = 0xBE;
        ch = static_cast<char>(l);
    }
    return out;
}

std::string Cp1250Upper(std::string_view text) {
    std::string out(text);
    // Without the cast, a signed char above 7F would give a negative index.
    for (char& c : out)
        c = kCapitals.of[static_cast<unsigned char>(c)];
    return out;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    AsciiUpperInPlace(out);
    return out;
}

// Bytes outside a..z must match exactly, so "ł" and "Ł" count as different.
bool AsciiEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i]))
            return false;
    return true;
}

std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
    // An empty search is found at each position without moving `from` on, so the loop below would
    // never end.
    if (search.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(search); at != std::string_view::npos;
         at = text.find(search, from)) {
        out.append(text, from, at - from);
        out.append(replacement);
        // Continues after the match in the source text, so matches do not overlap: "aa" replaced
        // by "b" in "aaa" gives "ba".
        from = at + search.size();
    }
    out.append(text, from);
    return out;
}

bool IsCp1250Letter(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    // Below C0 the letters are scattered among signs; these are the same bytes that the case pairs
    // above use.
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F:
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F:
    case 0xA3:
    case 0xA5:
    case 0xAA:
    case 0xAF:
    case 0xB3:
    case 0xB9:
    case 0xBA:
    case 0xBC:
    case 0xBE:
    case 0xBF:
        return true;
    default:
        // D7 and F7 are × and ÷. The letter ß (DF) counts here although it has no case pair.
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

} // namespace solvarin
