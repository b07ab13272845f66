#pragma once
// Opening a file only when it is a regular one: a FIFO, a device or a socket in place of a
// file must never make the program wait or read something endless.

#include <filesystem>
#include <string>

namespace solvarin {

// The reason given for a path that names no regular file (a FIFO, a device, a socket).
inline constexpr const char* kNotAFileReason = "To nie jest plik";

// Whether the path names a regular file, following symbolic links; false when it is missing.
bool IsRegularFile(const std::filesystem::path& path);

// An open descriptor for reading a regular file (links followed), never blocking on the open;
// -1 with `reason` set (the system's text, "Is a directory", or kNotAFileReason) otherwise.
// The caller closes it.
int OpenRegularFile(const std::filesystem::path& path, std::string& reason);

} // namespace solvarin
