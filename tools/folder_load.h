#pragma once
// Loading a program folder for a command: files that cannot be read whole are told on stderr.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/model/collection.h"

namespace solvarin::tool {

// LoadProgramFolder (a counter per file read), each file that could not be read whole reported on
// stderr as "solvarin-db: <message>"; `whole` is false after any such file.
std::vector<int32_t> LoadFolder(const std::filesystem::path& dir, TKolekcja& kolekcja, bool& whole);

} // namespace solvarin::tool
