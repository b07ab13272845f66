/*
 * Guards against files bigger than a given number of bytes, both when one is read and when one is
 * about to be replaced, with one error type for both cases.
 */
#include "core/text/bounded_file.h"

#include "core/text/text_file.h"

namespace solvarin {

// Picks the largest unit that divides the number exactly, so nothing is rounded: 4194304 gives "4
// MB", while 1536 stays "1536 B".
std::string LimitText(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes >> 10) + " kB";
    return std::to_string(bytes) + " B";
}

FileTooLargeError::FileTooLargeError(const std::filesystem::path& path, std::size_t limit)
    : FileError(path, "Plik " + path.string() + " jest za du\u017Cy (ponad " + LimitText(limit) +
                          "); nie odczytano go i zostaje bez zmian."),
      limit_(limit) {}

std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t limit) {
    // The one extra byte tells a file of exactly the limit, which passes, from a longer one.
    std::string bytes = ReadFileBytes(path, limit + 1);
    if (bytes.size() > limit)
        throw FileTooLargeError(path, limit);
    return bytes;
}

void RefuseReplacingOverLimit(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > limit)
        throw FileTooLargeError(path, limit);
}

} // namespace solvarin
