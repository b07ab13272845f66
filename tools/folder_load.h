#pragma once
// Loading a program folder for a command: files that cannot be read whole are told on stderr.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/model/collection.h"
#include "core/model/kept_collection.h"

namespace solvarin::tool {

// The book folders given with --book, whose recipes every reading command joins to DIR's.
std::vector<std::filesystem::path>& BookDirs();

// LoadProgramFolder (a counter per file read), each file that could not be read whole reported on
// stderr as "solvarin-db: <message>"; `whole` is false after any such file. Then the recipes of
// each of BookDirs(), an unreadable recipe folder reported the same way.
std::vector<int32_t> LoadFolder(const std::filesystem::path& dir, TKolekcja& kolekcja, bool& whole);

} // namespace solvarin::tool
