#pragma once
// The save command: the rendered page as one file of its own, without the notebook's links.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/program_folder.h"

namespace solvarin {

// The page text without the notebook's pseudo-links (each `<a ...>...</a>` whose target holds
// "$dodaj_przepis$" or "$dodaj_skladniki$", label included), "[dodaj do notesu]" and
// `<img src="ks.gif" width="32" height="32">`.
std::string SavedPageText(std::string_view page);

// Every `<link rel="stylesheet" href="NAME">` whose NAME is a plain file name found in one of
// `folders` (the first that has it) replaced by a `<style>` element with the file's text;
// other links stay as they are.
std::string InlineStyleSheets(std::string_view page,
                              const std::vector<std::filesystem::path>& folders);

// The chosen name with ".html" appended, unless it already ends in ".html" or ".htm" (in any
// case of letters).
std::filesystem::path SavedPagePath(const std::filesystem::path& chosen);

// Reads the page file, strips it, makes it a BrowserCopy (style sheet and pictures brought in,
// the policy in its head, the photo from PhotoFoldersOf(photoFolders) embedded) and writes
// SavedPagePath(chosen). Throws FileError.
void SavePage(const ProgramFolder& folder, const std::filesystem::path& chosen,
              const std::vector<std::filesystem::path>& photoFolders = {});

} // namespace solvarin
