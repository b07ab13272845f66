#pragma once
// Error types of the core. Messages are UTF-8 text for the window layer to show as they stand.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace solvarin {

// Any failure the core reports; what() is a complete Polish sentence.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, read, written, copied or deleted; carries the path and the
// system's reason in Polish (SystemReason), e.g. "Nie można otworzyć pliku /x/y.txt. Nie ma
// takiego pliku ani folderu".
class FileError : public Error {
public:
    FileError(const std::filesystem::path& path, const std::string& message)
        : Error(message), path_(path) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A recipe title that cannot name a file ("/", "\", NUL, control characters, "", ".", "..").
class InvalidTitleError : public Error {
public:
    using Error::Error;
};

} // namespace solvarin
