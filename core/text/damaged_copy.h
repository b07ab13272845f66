#pragma once
// Keeping a cook's file that could not be read whole beside it, so that nothing a later save
// writes loses what it held. One rule for every kind of file: numbered copies, never replaced,
// and never read into memory (a damaged file may be of any size).

#include <filesystem>

namespace solvarin {

// The n-th name a damaged file is kept under beside it (n from 1): <name>.uszkodzony, then
// <name>.uszkodzony.2, <name>.uszkodzony.3 and on.
std::filesystem::path DamagedCopyName(const std::filesystem::path& file, int n = 1);

// Renames the damaged file to the first DamagedCopyName nothing has (an earlier copy is never
// replaced); the new path. Throws FileError, and then the file is where it was.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

// Keeps the damaged file's bytes under the first free DamagedCopyName while the file itself
// stays: a second name for the same file where the file system allows it (no bytes are
// written), else a copy made part by part. A copy that already is this file, or holds its
// bytes, counts and is returned. Empty when the file does not exist. Throws FileError, and then
// no half-made copy is left.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file);

} // namespace solvarin
