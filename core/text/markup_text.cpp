/*
 * Converts between plain text and HTML text by scanning bytes from left to right, without building
 * a document tree. Small recognisers measure a line break, a tag or an entity reference at the
 * front of the remaining text and return its length, or 0. Disarming and conversion to plain text
 * use those lengths to copy, replace or skip a whole construct; the escaping functions only
 * replace single characters.
 */
#include "core/text/markup_text.h"

#include <cstdint>
#include <optional>

#include "core/text/text.h"

namespace solvarin {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the line break tag at the start of `text` ("<br", spaces, "/", ">"); 0 when
// none starts there.
std::size_t LineBreakTag(std::string_view text) {
    if (text.size() < 4 || text[0] != '<' || Lower(text[1]) != 'b' || Lower(text[2]) != 'r')
        return 0;
    // In "<br />" the space at 3 and the slash at 4 are passed and ">" is found at 5, which gives
    // 6. Attributes are not accepted, so "<br id=x>" gives 0.
    std::size_t at = 3;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at < text.size() && text[at] == '/')
        ++at;
    return at < text.size() && text[at] == '>' ? at + 1 : 0;
}

// The length of the tag at the start of `text` ("<" then a letter, "/" or "!", up to ">");
// 0 when none starts there.
std::size_t Tag(std::string_view text) {
    // The second character decides: in "a < b" a space follows, so the sign is ordinary text.
    if (text.size() < 3 || text[0] != '<' ||
        !(IsAsciiLetter(text[1]) || text[1] == '/' || text[1] == '!'))
        return 0;
    const std::size_t end = text.find('>');
    // An unclosed tag counts as text; otherwise one stray "<" could swallow everything after it.
    return end == std::string_view::npos ? 0 : end + 1;
}

// The length of the entity reference at the start of `text` ("&name;", "&#123;", "&#x1F;");
// 0 when none starts there.
std::size_t EntityReference(std::string_view text) {
    if (text.size() < 3 || text[0] != '&')
        return 0;
    std::size_t at = 1;
    const auto run = [&](bool (*kind)(char), std::size_t most) {
        const std::size_t from = at;
        while (at < text.size() && at - from < most && kind(text[at]))
            ++at;
        return at - from;
    };
    if (text[1] == '#') {
        at = 2;
        const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
        if (hex)
            ++at;
        // Seven digits fit 32 bits even in hex (0xFFFFFFF), so ReferencedText can convert them
        // without overflow. An eighth digit would stand where ";" must be, and then nothing is
        // recognised.
        if (run(hex ? IsHexDigit : IsDigit, 7) == 0)
            return 0;
    } else {
        if (!IsAsciiLetter(text[1]) ||
            run([](char c) { return IsAsciiLetter(c) || IsDigit(c); }, 32) == 0)
            return 0;
    }
    return at < text.size() && text[at] == ';' ? at + 1 : 0;
}

// The Windows-1250 text of a reference's character; nothing for one it cannot hold.
std::optional<std::string> ReferencedText(std::string_view reference) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&lt;", '<'},   {"&gt;", '>'},    {"&amp;", '&'},
        {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", '\xA0'},
    };
    for (const auto& [name, c] : kNamed)
        if (reference == name)
            return std::string(1, c);
    if (reference.size() < 4 || reference[1] != '#')
        return std::nullopt;
    const bool hex = reference[2] == 'x' || reference[2] == 'X';
    // Cuts off "&#" or "&#x" in front and ";" behind: "&#x41;" has 6 characters, so 2 are taken
    // from position 3. EntityReference has already made sure of at least one digit, without which
    // std::stoul would throw.
    const std::string digits(reference.substr(hex ? 3 : 2, reference.size() - (hex ? 4 : 3)));
    const std::uint32_t code =
        static_cast<std::uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
    // Control characters, surrogate halves and numbers past the end of Unicode are refused, so
    // "&#10;" stays as written.
    if (code < 0x20 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    std::string utf8;
    // The helpers below take UTF-8, so the number is encoded first: 0x105 becomes the bytes C4 85.
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        return std::nullopt; // beyond what Windows-1250 holds
    }
    if (!FirstNotInCp1250(utf8).empty())
        return std::nullopt;
    return Utf8ToCp1250(utf8);
}

} // namespace

// Each input character is looked at once, so an "&" just written is not escaped again. A second
// call on the result would turn "&lt;" into "&amp;lt;".
void AppendEscapedMarkup(std::string& out, std::string_view plain) {
    for (char c : plain) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

std::string EscapeMarkup(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    AppendEscapedMarkup(out, plain);
    return out;
}

std::string EscapeAngles(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

std::string DisarmMarkup(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    for (std::size_t at = 0; at < html.size();) {
        const std::string_view rest = html.substr(at);
        // Line breaks and references are copied whole before single characters are examined, or
        // the "&" of "&amp;" would be escaped again. "<b>A & B" becomes "&lt;b&gt;A &amp; B".
        if (const std::size_t br = LineBreakTag(rest)) {
            out.append(rest.substr(0, br));
            at += br;
            continue;
        }
        if (const std::size_t ref = EntityReference(rest)) {
            out.append(rest.substr(0, ref));
            at += ref;
            continue;
        }
        const char c = html[at++];
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    return out;
}

std::string MarkupToPlain(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    for (std::size_t at = 0; at < html.size();) {
        const std::string_view rest = html.substr(at);
        // Must come before Tag, which also matches "<br>" and would drop the break.
        if (const std::size_t br = LineBreakTag(rest)) {
            out += '\n';
            at += br;
            continue;
        }
        if (const std::size_t tag = Tag(rest)) {
            at += tag;
            continue;
        }
        if (const std::size_t ref = EntityReference(rest)) {
            // Decoded text goes to the output and is not scanned again: "&amp;lt;" gives "&lt;",
            // not "<". Undoing EscapeMarkup exactly depends on this.
            const std::optional<std::string> text = ReferencedText(rest.substr(0, ref));
            out += text ? *text : std::string(rest.substr(0, ref));
            at += ref;
            continue;
        }
        out += html[at++];
    }
    return out;
}

} // namespace solvarin
