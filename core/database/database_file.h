#pragma once
// Loading a database file whole into memory.

#include <filesystem>
#include <string>

namespace solvarin {

// The file's bytes; empty when it is missing or cannot be read (a database file that cannot
// be read counts as an empty document, so nothing is thrown).
std::string ReadDatabaseBytes(const std::filesystem::path& file);

} // namespace solvarin
