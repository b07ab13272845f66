#pragma once
// The save command: the rendered page without the notebook label and icon.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/program_folder.h"

namespace solvarin {

// The page text without "[dodaj do notesu]" and `<img src="ks.gif" width="32" height="32">`.
std::string SavedPageText(std::string_view page);

// The chosen name with ".html" appended, whatever it ends in.
std::filesystem::path SavedPagePath(const std::filesystem::path& chosen);

// Reads data/temp.html, strips it and writes SavedPagePath(chosen). Throws FileError.
void SavePage(const ProgramFolder& folder, const std::filesystem::path& chosen);

} // namespace solvarin
