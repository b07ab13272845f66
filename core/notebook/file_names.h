#pragma once
// The notebook's file names: entries named after titles, and the names the list hides.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/title_file_name.h"

namespace solvarin {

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
