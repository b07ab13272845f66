/*
 * Turns UTF-8 into Windows-1250 one character at a time, in a single pass that also lists what
 * could not be carried over. Each decoded character is looked up in a table of plain equivalents
 * first, and goes to the code page conversion only when the table has no entry. What neither step
 * can place becomes "?" and is added to the list unless already there.
 */
#include "core/text/cp1250_fold.h"

#include <algorithm>
#include <cstdio>

#include "core/text/text.h"

namespace solvarin {
namespace {

// The texts are plain ASCII, so they can go straight into Windows-1250 output; an empty text drops
// the character.
struct Equivalent {
    char32_t cp;
    const char* text;
    bool fraction; // a vulgar fraction: a space goes between it and a digit before it
};

// Sorted by code point for the binary search.
constexpr Equivalent kEquivalents[] = {
    {0x00BC, "1/4", true},  {0x00BD, "1/2", true}, {0x00BE, "3/4", true}, {0x00C0, "A", false},
    {0x00C3, "A", false},   {0x00C5, "A", false},  {0x00C6, "AE", false}, {0x00C8, "E", false},
    {0x00CA, "E", false},   {0x00CC, "I", false},  {0x00CF, "I", false},  {0x00D1, "N", false},
    {0x00D2, "O", false},   {0x00D5, "O", false},  {0x00D8, "O", false},  {0x00D9, "U", false},
    {0x00DB, "U", false},   {0x00E0, "a", false},  {0x00E3, "a", false},  {0x00E5, "a", false},
    {0x00E6, "ae", false},  {0x00E8, "e", false},  {0x00EA, "e", false},  {0x00EC, "i", false},
    {0x00EF, "i", false},   {0x00F1, "n", false},  {0x00F2, "o", false},  {0x00F5, "o", false},
    {0x00F8, "o", false},   {0x00F9, "u", false},  {0x00FB, "u", false},  {0x00FF, "y", false},
    {0x0152, "OE", false},  {0x0153, "oe", false}, {0x2002, " ", false},  {0x2003, " ", false},
    {0x2004, " ", false},   {0x2005, " ", false},  {0x2006, " ", false},  {0x2007, " ", false},
    {0x2008, " ", false},   {0x2009, " ", false},  {0x200A, " ", false},  {0x200B, "", false},
    {0x200C, "", false},    {0x200D, "", false},   {0x2010, "-", false},  {0x2011, "-", false},
    {0x2012, "-", false},   {0x2015, "-", false},  {0x201B, "'", false},  {0x201F, "\"", false},
    {0x202F, " ", false},   {0x2032, "'", false},  {0x2033, "\"", false}, {0x2044, "/", false},
    {0x205F, " ", false},   {0x2060, "", false},   {0x2150, "1/7", true}, {0x2151, "1/9", true},
    {0x2152, "1/10", true}, {0x2153, "1/3", true}, {0x2154, "2/3", true}, {0x2155, "1/5", true},
    {0x2156, "2/5", true},  {0x2157, "3/5", true}, {0x2158, "4/5", true}, {0x2159, "1/6", true},
    {0x215A, "5/6", true},  {0x215B, "1/8", true}, {0x215C, "3/8", true}, {0x215D, "5/8", true},
    {0x215E, "7/8", true},  {0x2212, "-", false},  {0x3000, " ", false},  {0xFEFF, "", false},
};

// The search stops at the first entry not below `cp`, which may be a larger one or the end, hence
// the test for an exact match.
const Equivalent* EquivalentOf(char32_t cp) {
    const auto* end = std::end(kEquivalents);
    const auto* it = std::lower_bound(std::begin(kEquivalents), end, cp,
                                      [](const Equivalent& e, char32_t c) { return e.cp < c; });
    return it != end && it->cp == cp ? it : nullptr;
}

void Name(std::vector<std::string>& unheld, std::string name) {
    if (std::find(unheld.begin(), unheld.end(), name) == unheld.end())
        unheld.push_back(std::move(name));
}

} // namespace

Cp1250Text FoldToCp1250(std::string_view utf8) {
    Cp1250Text out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        // Only the one undecodable byte is consumed, so decoding resumes at the very next byte and
        // a valid character there is kept.
        if (len == 0) {
            char name[16];
            // The cast keeps a negative char from being widened with its sign: the byte FF prints
            // as 0xFF, not 0xFFFFFFFF.
            std::snprintf(name, sizeof name, "bajt 0x%02X", static_cast<unsigned char>(utf8[i]));
            Name(out.unheld, name);
            out.text += '?';
            ++i;
            continue;
        }
        const std::string_view one = utf8.substr(i, len);
        i += len;
        if (const Equivalent* e = EquivalentOf(cp)) {
            // The test looks at the output, so a digit written by an earlier fraction counts too:
            // "½½" becomes "1/2 1/2".
            if (e->fraction && !out.text.empty() && out.text.back() >= '0' &&
                out.text.back() <= '9')
                out.text += ' ';
            out.text += e->text;
            continue;
        }
        const std::string held = Utf8ToCp1250(one, '\0');
        // NUL is the replacement asked for, so a NUL result means the code page lacks the
        // character, unless the input was NUL itself.
        if (held.size() == 1 && (held[0] != '\0' || cp == 0)) {
            out.text += held;
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        Name(out.unheld, std::string(one) + " (" + code + ")");
        out.text += '?';
    }
    return out;
}

} // namespace solvarin
