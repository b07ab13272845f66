#include "notebook/file_names.h"

#include <algorithm>
#include <string>

#include "text/errors.h"
#include "text/text.h"

namespace solvarin {

namespace {

bool IsControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

// The title as the message shows it: UTF-8, control characters made visible as "?".
std::string ShownTitle(std::string_view tytul) {
    std::string shown(tytul);
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    return Cp1250ToUtf8(shown);
}

} // namespace

bool IsValidFileTitle(std::string_view tytul) {
    if (tytul.empty() || IsDotName(tytul))
        return false;
    return std::none_of(tytul.begin(), tytul.end(),
                        [](char c) { return c == '/' || c == '\\' || IsControl(c); });
}

std::optional<std::filesystem::path> TitleFileName(std::string_view tytul) {
    if (!IsValidFileTitle(tytul))
        return std::nullopt;
    return std::filesystem::path(Cp1250ToUtf8(tytul));
}

std::filesystem::path RequireTitleFileName(std::string_view tytul) {
    std::optional<std::filesystem::path> name = TitleFileName(tytul);
    if (!name)
        throw InvalidTitleError("Tytu\u0142 przepisu \u201E" + ShownTitle(tytul) +
                                "\u201D nie mo\u017Ce by\u0107 nazw\u0105 pliku");
    return *name;
}

std::optional<std::filesystem::path> EntryPath(const std::filesystem::path& dir,
                                               std::string_view name) {
    // Backslash is an ordinary character of a Linux file name, so an entry the cook made by
    // hand may hold one; only the real separator and NUL are refused.
    const bool plain = !name.empty() && !IsDotName(name) &&
                       name.find('/') == std::string_view::npos &&
                       name.find('\0') == std::string_view::npos;
    if (!plain)
        return std::nullopt;
    return dir / std::filesystem::path(name);
}

} // namespace solvarin
