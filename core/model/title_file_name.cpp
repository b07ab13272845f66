/*
 * Checks a Windows-1250 recipe title byte by byte, escapes the bytes the code page leaves
 * undefined, and only then converts it to UTF-8 as a file name. The throwing variant wraps the
 * optional one, so both accept the same titles. Its error message uses the display form, which
 * replaces control bytes instead of refusing them.
 */
#include "core/model/title_file_name.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/text/errors.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

bool IsControl(char c) {
    // Without the cast, a signed char would make letters such as 0xB3 negative, and they would
    // count as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

// The bytes Windows-1250 leaves undefined, written as "%XX" so that no two titles share a name.
constexpr std::string_view kUndefinedBytes = "\x81\x83\x88\x90\x98";

bool IsEscapeText(std::string_view rest) {
    static constexpr std::string_view kEscapes[] = {"81", "83", "88", "90", "98", "25"};
    for (std::string_view e : kEscapes)
        if (rest.starts_with(e))
            return true;
    return false;
}

std::string EscapedTitle(std::string_view tytul) {
    std::string out;
    out.reserve(tytul.size());
    for (std::size_t i = 0; i < tytul.size(); ++i) {
        const char c = tytul[i];
        if (kUndefinedBytes.find(c) != std::string_view::npos) {
            // Percent sign, two digits and the closing NUL.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else if (c == '%' && IsEscapeText(tytul.substr(i + 1))) {
            // The text "%81" becomes "%2581" while the byte 0x81 becomes "%81", so the two titles
            // stay apart; "50%" is unchanged.
            out += "%25";
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void ThrowInvalidTitle(std::string_view tytul) {
    throw InvalidTitleError("Tytu\u0142 przepisu \u201E" + ShownTitle(tytul) +
                            "\u201D nie mo\u017Ce by\u0107 nazw\u0105 pliku");
}

} // namespace

std::string ShownTitle(std::string_view tytul) {
    std::string shown(tytul);
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    return Cp1250ToUtf8(shown);
}

bool IsValidFileTitle(std::string_view tytul) {
    if (tytul.empty() || IsDotName(tytul))
        return false;
    return std::none_of(tytul.begin(), tytul.end(),
                        [](char c) { return c == '/' || c == '\\' || IsControl(c); });
}

std::optional<std::filesystem::path> TitleFileName(std::string_view tytul) {
    // Checked on the raw title; escaping adds only "%" and hex digits, so it cannot bring in a
    // separator.
    if (!IsValidFileTitle(tytul))
        return std::nullopt;
    return std::filesystem::path(Cp1250ToUtf8(EscapedTitle(tytul)));
}

std::filesystem::path RequireTitleFileName(std::string_view tytul) {
    std::optional<std::filesystem::path> name = TitleFileName(tytul);
    if (!name)
        ThrowInvalidTitle(tytul);
    return *name;
}

} // namespace solvarin
