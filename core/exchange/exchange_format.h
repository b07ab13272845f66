#pragma once
// Which of the two exchange formats a recipe file is in, told by its name.

#include <filesystem>

namespace solvarin {

// Whether the file is exchanged as our own database file: its name ends in ".xml", in any
// letter case. Every other file is a web page or JSON-LD.
bool IsDatabaseFileName(const std::filesystem::path& file);

} // namespace solvarin
