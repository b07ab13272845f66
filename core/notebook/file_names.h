#pragma once
// Recipe titles as file names: a title is never a path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

// False for "", ".", "..", and titles holding "/", "\", NUL or a control character (< 0x20, 0x7F).
bool IsValidFileTitle(std::string_view tytul);

// The file name of a title (Windows-1250 converted to UTF-8 on Linux), or nullopt when invalid.
// Reversible: the five bytes the code page leaves undefined become "%81", "%83", "%88", "%90",
// "%98", and a "%" that would read as one of those (or as "%25") becomes "%25".
std::optional<std::filesystem::path> TitleFileName(std::string_view tytul);

// TitleFileName, throwing InvalidTitleError (naming the title) when the title names no file.
std::filesystem::path RequireTitleFileName(std::string_view tytul);

// Whether the notebook list hides this file-system name: ".", "..", the stored pages' support
// files "style.css" and "ks.gif" (compared exactly), and temporary files.
bool IsHiddenNotebookName(std::string_view name);

// The file name of a new notebook entry, the title's followed by `suffix` (Windows-1250).
// Throws InvalidTitleError when the title names no file or the name is one the list hides.
std::filesystem::path RequireNotebookEntryName(std::string_view tytul,
                                               std::string_view suffix = {});

// `dir` / name, or nullopt when the name (already a file-system name, UTF-8) is no plain entry
// name of that folder (empty, ".", "..", or holding a separator or NUL).
std::optional<std::filesystem::path> EntryPath(const std::filesystem::path& dir,
                                               std::string_view name);

} // namespace solvarin
