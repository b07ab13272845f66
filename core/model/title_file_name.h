#pragma once
// Recipe titles as file names: a title is never a path. Own recipes refuse such titles, since
// the notebook and the comments name their files after titles.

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

// The title as a message shows it: UTF-8, control characters made visible as "?".
std::string ShownTitle(std::string_view tytul);

} // namespace solvarin
