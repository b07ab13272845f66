/*
 * Reads a regular file whole into a string, giving up with an empty one when opening or reading
 * fails.
 */
#include "database/database_file.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace solvarin {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::string ReadDatabaseBytes(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f)
        return {};
    std::string bytes;
    const auto size = std::filesystem::file_size(file, ec);
    // One allocation of the expected size; the loop still copes with a file that changes.
    bytes.resize(ec ? 0 : static_cast<size_t>(size));
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    // Drops the zero bytes that resize added but the read did not fill, as when the file has
    // shrunk.
    bytes.resize(got);
    char chunk[65536];
    while (!std::ferror(f.get()) && !std::feof(f.get())) {
        const size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
        bytes.append(chunk, n);
    }
    // A read error discards the bytes already read, so the caller does not take a cut document for
    // a full one.
    if (std::ferror(f.get()))
        return {};
    return bytes;
}

} // namespace solvarin
