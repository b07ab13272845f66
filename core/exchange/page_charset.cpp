/*
 * Finds the charset named in a page's <meta> tags and converts the page's bytes to UTF-8 by it.
 * DeclaredCharset lowers the head and hands each tag to CharsetIn; DecodeDeclaredCharset looks the
 * name up in kNames and converts only when the name is known and the bytes are not valid UTF-8.
 * Windows-1250 goes through the shared text function, ISO-8859-2 through a table built here on
 * first use.
 */
#include "core/exchange/page_charset.h"

#include <array>

#include "core/text/text.h"

namespace solvarin {

namespace {

enum class Charset { Other, Latin2, Cp1250 };

struct CharsetName {
    std::string_view name;
    Charset charset;
};

// The names pages and servers use (the WHATWG encoding labels of the two).
constexpr CharsetName kNames[] = {
    {"iso-8859-2", Charset::Latin2},      {"iso8859-2", Charset::Latin2},
    {"iso_8859-2", Charset::Latin2},      {"iso88592", Charset::Latin2},
    {"iso_8859-2:1987", Charset::Latin2}, {"iso-ir-101", Charset::Latin2},
    {"latin2", Charset::Latin2},          {"l2", Charset::Latin2},
    {"csisolatin2", Charset::Latin2},     {"windows-1250", Charset::Cp1250},
    {"cp1250", Charset::Cp1250},          {"x-cp1250", Charset::Cp1250},
};

// The match is exact, so the name must come in lowered, as DeclaredCharset returns it. An empty or
// unlisted name gives Other.
Charset CharsetNamed(std::string_view name) {
    for (const CharsetName& n : kNames)
        if (n.name == name)
            return n.charset;
    return Charset::Other;
}

// ASCII letters lowered, every other byte as it is: tags and charset names are ASCII.
std::string AsciiLowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
           c == ':';
}

// The value after "charset" in one lowered tag, empty when none.
std::string CharsetIn(std::string_view tag) {
    // The word may stand in a tag without a value, as in an attribute's text, so the search goes
    // on until one is followed by "=" and a name. From "content="text/html; charset=iso-8859-2""
    // the result is "iso-8859-2": the closing quote is no name byte and ends it.
    for (std::size_t at = tag.find("charset"); at != std::string_view::npos;
         at = tag.find("charset", at + 1)) {
        std::size_t i = at + 7;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n'))
            ++i;
        if (i == tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '"' || tag[i] == '\''))
            ++i;
        std::size_t end = i;
        while (end < tag.size() && IsNameByte(tag[end]))
            ++end;
        if (end > i)
            return std::string(tag.substr(i, end - i));
    }
    return {};
}

// Plain ASCII counts as UTF-8, so a page without any high byte is left as it is whatever it
// declares.
bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        // A length of 0 means no valid sequence starts here; going on with it would also never
        // advance i.
        const std::size_t len = DecodeUtf8(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

// ISO-8859-2's upper half: C1 controls, then the characters that differ from Windows-1250 at
// A0-BF; from C0 on the two code pages agree.
const std::array<char32_t, 128>& Latin2High() {
    static const std::array<char32_t, 128> table = [] {
        // Indexed by the byte less A0: byte B1 takes entry 11 hex, U+0105 "ą", where Windows-1250
        // has "±" at the same byte.
        static constexpr char32_t kA0[32] = {
            0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E,
            0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E,
            0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C};
        std::array<char32_t, 128> t{};
        for (std::size_t b = 0x80; b < 0xA0; ++b)
            t[b - 0x80] = static_cast<char32_t>(b);
        for (std::size_t b = 0xA0; b < 0xC0; ++b)
            t[b - 0x80] = kA0[b - 0xA0];
        // The shared Windows-1250 conversion supplies this range, one byte at a time, so its
        // characters need no second list here.
        for (std::size_t b = 0xC0; b < 0x100; ++b) {
            const std::string utf8 = Cp1250ToUtf8(std::string(1, static_cast<char>(b)));
            DecodeUtf8(utf8, 0, t[b - 0x80]);
        }
        return t;
    }();
    return table;
}

std::string Latin2ToUtf8(std::string_view bytes) {
    const auto& high = Latin2High();
    std::string out;
    // An eighth more leaves room for letters that grow to two bytes or more; the string still
    // grows if that is too little.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            AppendUtf8(out, high[b - 0x80]);
    }
    return out;
}

} // namespace

std::string DeclaredCharset(std::string_view page) {
    const std::string head = AsciiLowered(page.substr(0, kCharsetDeclarationBytes));
    for (std::size_t at = head.find("<meta"); at != std::string::npos;
         at = head.find("<meta", at + 5)) {
        const std::size_t end = head.find('>', at);
        // A tag cut off by the end of the head has no ">"; npos is then passed on as the length
        // and takes all that is left.
        const std::string name =
            CharsetIn(std::string_view(head).substr(at, end == std::string::npos ? end : end - at));
        if (!name.empty())
            return name;
    }
    return {};
}

std::optional<std::string> DecodeDeclaredCharset(std::string_view page) {
    const Charset charset = CharsetNamed(DeclaredCharset(page));
    // The name is tested first, so the whole page is scanned only when it declares one of the two
    // charsets.
    if (charset == Charset::Other || IsUtf8(page))
        return std::nullopt;
    return charset == Charset::Latin2 ? Latin2ToUtf8(page) : Cp1250ToUtf8(page);
}

} // namespace solvarin
