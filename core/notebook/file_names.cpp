#include "core/notebook/file_names.h"

#include <string>

#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

} // namespace

bool IsHiddenNotebookName(std::string_view name) {
    static constexpr std::string_view kHidden[] = {".", "..", "style.css", "ks.gif"};
    for (std::string_view h : kHidden)
        if (name == h)
            return true;
    return IsTempFileName(name);
}

std::filesystem::path RequireNotebookEntryName(std::string_view tytul, std::string_view suffix) {
    std::filesystem::path name = RequireTitleFileName(tytul);
    name += Cp1250ToUtf8(suffix);
    // An entry of such a name would overwrite a stored page's picture or style, or never show.
    if (IsHiddenNotebookName(name.string()))
        throw InvalidTitleError("Tytu\u0142 przepisu \u201E" + ShownTitle(tytul) +
                                "\u201D nie mo\u017Ce by\u0107 nazw\u0105 wpisu notesu");
    return name;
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
