/*
 * Cuts the JSON-LD script contents out of an HTML page, flattens HTML strings to plain text and
 * converts between ISO 8601 durations and minutes. The block search finds positions in a
 * lowercased copy and cuts from the original, so letter case in the contents survives. Text is
 * flattened in two passes, first tags and entities, then white space, because the first pass
 * itself produces spaces. Durations are summed in millionths of a second and rounded once at the
 * end. The public functions keep no state and can be called in any order.
 */
#include "core/exchange/web_text.h"

#include <algorithm>
#include <cstdint>

#include "core/text/text.h"

namespace solvarin {
namespace {

// Changes ASCII letters only, one byte for one byte, so UTF-8 sequences stay intact and offsets in
// a lowered copy also fit the original.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

struct Entity {
    std::string_view name;
    uint32_t cp;
};

// The named entities recipe pages use; sorted for the binary search.
constexpr Entity kEntities[] = {
    {"Oacute", 0xD3},  {"aacute", 0xE1},  {"amp", 0x26},      {"apos", 0x27},   {"bdquo", 0x201E},
    {"bull", 0x2022},  {"deg", 0xB0},     {"eacute", 0xE9},   {"frac12", 0xBD}, {"frac14", 0xBC},
    {"frac34", 0xBE},  {"gt", 0x3E},      {"hellip", 0x2026}, {"laquo", 0xAB},  {"ldquo", 0x201C},
    {"lsquo", 0x2018}, {"lt", 0x3C},      {"mdash", 0x2014},  {"middot", 0xB7}, {"minus", 0x2212},
    {"nbsp", 0xA0},    {"ndash", 0x2013}, {"oacute", 0xF3},   {"quot", 0x22},   {"raquo", 0xBB},
    {"rdquo", 0x201D}, {"rsquo", 0x2019}, {"sbquo", 0x201A},  {"times", 0xD7},
};

// The character of the entity at text[i] ('&'), appended to out; its length, 0 when unknown.
std::size_t Entity(std::string_view text, std::size_t i, std::string& out) {
    const std::size_t semi = text.find(';', i + 1);
    // At most 11 characters may stand between "&" and ";", so a plain ampersand is not paired with
    // a semicolon far along the text.
    if (semi == std::string_view::npos || semi - i > 12)
        return 0;
    const std::string_view body = text.substr(i + 1, semi - i - 1);
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty())
            return 0;
        uint32_t cp = 0;
        for (char c : digits) {
            const char l = LowerAscii(c);
            const int d = c >= '0' && c <= '9'          ? c - '0'
                          : hex && l >= 'a' && l <= 'f' ? l - 'a' + 10
                                                        : -1;
            if (d < 0)
                return 0;
            // The limit is tested after every digit, so cp is at most 0x10FFFF before the next
            // multiplication and cannot wrap in 32 bits, however many digits follow.
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            if (cp > 0x10FFFF)
                return 0;
        }
        // "&#0;" is no character either.
        AppendUtf8(out, cp == 0 ? 0xFFFD : cp);
        return semi - i + 1;
    }
    const auto* end = std::end(kEntities);
    // Names compare by byte value, capitals before small letters, so a new table entry must keep
    // that order ("Oacute" stands before "aacute"). The lambda writes "struct Entity" because this
    // function hides the type's name.
    const auto* it =
        std::lower_bound(std::begin(kEntities), end, body,
                         [](const struct Entity& e, std::string_view n) { return e.name < n; });
    if (it == end || it->name != body)
        return 0;
    AppendUtf8(out, it->cp);
    return semi - i + 1;
}

// Whether the tag beginning at html[i] ('<') is a script tag of JSON-LD.
bool IsJsonLdScript(std::string_view tag) {
    const std::string lower = Lower(tag);
    if (lower.rfind("<script", 0) != 0)
        return false;
    // Dropping spaces and quotes lets one search match type="application/ld+json", the
    // single-quoted and unquoted forms, and spaces around the equals sign.
    std::string squeezed;
    for (char c : lower)
        if (c != ' ' && c != '"' && c != '\'')
            squeezed += c;
    return squeezed.find("type=application/ld+json") != std::string::npos;
}

// Tags inside a word's run of text ("<b>żurek</b>.") leave no space where they stood.
bool IsInlineTag(std::string_view tag) {
    // Skips "<" and "/" together, so a closing tag is judged by the same name as its opening tag.
    std::size_t b = tag.find_first_not_of("</");
    if (b == std::string_view::npos)
        return false;
    std::size_t e = b;
    while (e < tag.size() && std::isalnum(static_cast<unsigned char>(tag[e])))
        ++e;
    static const std::string_view kInline[] = {"a",     "abbr", "b",      "em",  "i",   "mark",
                                               "small", "span", "strong", "sub", "sup", "u"};
    // The whole name is compared, so "br" is not taken for "b" and leaves a space.
    const std::string name = Lower(tag.substr(b, e - b));
    return std::find(std::begin(kInline), std::end(kInline), name) != std::end(kInline);
}

} // namespace

std::vector<std::string> JsonLdBlocks(std::string_view html) {
    std::vector<std::string> blocks;
    const std::string lower = Lower(html);
    std::size_t pos = 0;
    while ((pos = lower.find("<script", pos)) != std::string::npos) {
        const std::size_t close = lower.find('>', pos);
        if (close == std::string::npos)
            break;
        const std::size_t end = lower.find("</script", close);
        // A script without a closing tag ends the scan; blocks found before it are still returned.
        if (end == std::string::npos)
            break;
        if (IsJsonLdScript(html.substr(pos, close - pos)))
            blocks.emplace_back(html.substr(close + 1, end - close - 1));
        // Resuming at the closing tag skips the script's contents, so "<script" inside a string
        // there opens no block. "</script" itself does not match the search, so the loop moves on.
        pos = end;
    }
    return blocks;
}

std::string PlainText(std::string_view html) {
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            // A "<" counts as a tag only when a letter, "/" or "!" follows and a ">" comes later;
            // "< 5 min" therefore stays as text.
            const bool tag = close != std::string_view::npos && i + 1 < html.size() &&
                             (std::isalpha(static_cast<unsigned char>(html[i + 1])) ||
                              html[i + 1] == '/' || html[i + 1] == '!');
            if (tag) {
                if (!IsInlineTag(html.substr(i, close - i)))
                    out += ' ';
                i = close + 1;
                continue;
            }
        }
        if (c == '&') {
            // The decoded character goes straight to the output and is not scanned again:
            // "&lt;b&gt;" becomes the visible text "<b>", and "&amp;lt;" becomes "&lt;".
            if (const std::size_t used = Entity(html, i, out)) {
                i += used;
                continue;
            }
        }
        out += c;
        ++i;
    }
    // Fold white space, the no-break space from &nbsp; included.
    std::string folded;
    // A space is only remembered here and written before the next visible character, which folds
    // runs and trims both ends.
    bool space = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool nbsp = out.compare(i, 2, "\xC2\xA0") == 0;
        const char c = out[i];
        if (nbsp || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = true;
            // The no-break space is two bytes in UTF-8; this steps over the second one.
            i += nbsp ? 1 : 0;
            continue;
        }
        if (space && !folded.empty())
            folded += ' ';
        space = false;
        folded += c;
    }
    return folded;
}

namespace {

// The seconds of a duration part's letter, in the date part or the time part; 0 for a letter
// that names no part there.
long long PartSeconds(char letter, bool inTime) {
    // "M" counts as minutes only after "T". Before it the letter would mean months, which have no
    // fixed length, so "P1M" gets 0 and the caller rejects it; years fall to the default likewise.
    switch (letter) {
    case 'W':
        return inTime ? 0 : 7 * 86400;
    case 'D':
        return inTime ? 0 : 86400;
    case 'H':
        return inTime ? 3600 : 0;
    case 'M':
        return inTime ? 60 : 0;
    case 'S':
        return inTime ? 1 : 0;
    default:
        return 0;
    }
}

// One part's figure: digits, and a decimal fraction after "." or "," (kept to microseconds of
// the part, a finer rest rounding up).
struct PartFigure {
    long long whole = -1; // -1 before any digit
    long long micro = 0;  // millionths of the part
    // -1 until a separator is read, 0 just after it, then the number of digits kept, up to 6.
    int fractionDigits = -1;
    bool finerRest = false;

    bool Empty() const { return whole < 0; }
    bool Fraction() const { return fractionDigits >= 0; }
};

// Reads digits and one separator into `f`; false for a byte that is neither.
bool ReadFigure(char c, PartFigure& f) {
    if (c == '.' || c == ',') {
        if (f.Empty() || f.Fraction())
            return false;
        f.fractionDigits = 0;
        return true;
    }
    if (c < '0' || c > '9')
        return false;
    if (!f.Fraction()) {
        f.whole = (f.Empty() ? 0 : f.whole) * 10 + (c - '0');
        return true;
    }
    if (f.fractionDigits < 6) {
        static constexpr long long kPlace[] = {100000, 10000, 1000, 100, 10, 1};
        // Each digit adds its decimal place: for "1.25" micro becomes 200000, then 250000.
        f.micro += (c - '0') * kPlace[f.fractionDigits++];
    } else if (c != '0') {
        f.finerRest = true;
    }
    return true;
}

} // namespace

std::optional<int> DurationMinutes(std::string_view iso) {
    if (iso.empty() || (iso[0] != 'P' && iso[0] != 'p'))
        return std::nullopt;
    constexpr long long kMicro = 1000000;
    long long micros = 0; // millionths of a second
    bool inTime = false;
    bool any = false;
    bool afterFraction = false; // only the last part may carry a fraction
    PartFigure figure;
    for (std::size_t i = 1; i < iso.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(iso[i])));
        // A second "T", or one after digits, falls through and is rejected below as a letter
        // without a unit.
        if (c == 'T' && figure.Empty() && !inTime) {
            inTime = true;
            continue;
        }
        if (ReadFigure(c, figure)) {
            // Tested after every digit, so the figure is refused before it can overflow, however
            // long the digit run.
            if (figure.whole > 1000000)
                return std::nullopt;
            continue;
        }
        const long long unit = PartSeconds(c, inTime);
        // Refuses a letter without a figure ("PTH"), any part after a fractional one ("PT1.5H20M")
        // and a separator without digits after it ("PT1.H").
        if (figure.Empty() || unit == 0 || afterFraction || figure.fractionDigits == 0)
            return std::nullopt;
        // For "PT1.5H" this adds 3600 s and 500000 millionths of 3600 s, 90 minutes in all. Digits
        // past the sixth add one microsecond at most, enough for the final rounding to go up.
        micros += figure.whole * unit * kMicro + figure.micro * unit + (figure.finerRest ? 1 : 0);
        afterFraction = figure.Fraction();
        any = true;
        figure = PartFigure{};
    }
    // Digits left without a letter ("PT30") and a bare "P" or "PT" are refused, while "PT0M" gives
    // 0.
    if (!any || !figure.Empty())
        return std::nullopt;
    // Ceiling division: 20 min 30 s gives 21, exactly 20 min stays 20.
    const long long minutes = (micros + 60 * kMicro - 1) / (60 * kMicro);
    if (minutes > 1000000)
        return std::nullopt;
    return static_cast<int>(minutes);
}

// Hours are not carried into days, so 1500 minutes gives "PT25H".
std::string DurationText(int minutes) {
    if (minutes <= 0)
        return {};
    std::string out = "PT";
    if (minutes >= 60)
        out += std::to_string(minutes / 60) + "H";
    if (minutes % 60 != 0)
        out += std::to_string(minutes % 60) + "M";
    return out;
}

} // namespace solvarin
