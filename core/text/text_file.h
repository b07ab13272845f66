#pragma once
// Whole-file reading and writing. Bytes are taken as they stand (Windows-1250).

#include <filesystem>
#include <string>
#include <string_view>

namespace solvarin {

// Every line break (CR LF, lone CR, lone LF) becomes CR LF and the last line gets one;
// the empty text stays empty.
std::string NormalizeLines(std::string_view text);

// The file's bytes, unchanged. Throws FileError when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);

// The file as text, NormalizeLines applied. Throws FileError.
std::string ReadTextFile(const std::filesystem::path& path);

// Replaces the file atomically: writes a temporary file in the same folder, then renames it
// over the target, so a failure leaves the old content intact. Throws FileError.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// WriteFileAtomic of NormalizeLines(text). Throws FileError.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace solvarin
