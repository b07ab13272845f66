#pragma once
// Whole-file reading and writing. Bytes are taken as they stand (Windows-1250).

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace solvarin {

// Every line break (CR LF, lone CR, lone LF) becomes CR LF and the last line gets one;
// the empty text stays empty.
std::string NormalizeLines(std::string_view text);

// The file's bytes, unchanged; only its first `atMost` bytes when it is longer. Throws
// FileError when it cannot be opened or read, or names no regular file (a FIFO or a device is
// refused without waiting on it).
std::string ReadFileBytes(const std::filesystem::path& path,
                          std::size_t atMost = std::numeric_limits<std::size_t>::max());

// A regular file read part by part, for documents too large to hold whole.
class FileParts {
public:
    // Opens the file; throws FileError as ReadFileBytes does.
    explicit FileParts(const std::filesystem::path& path);
    ~FileParts();
    FileParts(const FileParts&) = delete;
    FileParts& operator=(const FileParts&) = delete;

    // Up to `size` of the next bytes into `into`; 0 at the end. Throws FileError when the
    // system fails the read, so a damaged medium never reads as a shorter file.
    std::size_t Read(char* into, std::size_t size);

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// The file as text, NormalizeLines applied. Throws FileError.
std::string ReadTextFile(const std::filesystem::path& path);

// Replaces the file atomically: writes an unnamed temporary file in the same folder (a short
// temporary name where the file system has no unnamed files), names it, then renames it over
// the target, so a failure leaves the old content intact and nothing behind. Any name the
// file system takes works: the temporary name does not depend on it. Throws FileError.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Writes a new file once: the bytes go to a temporary file that is linked to `path` only when
// nothing of that name exists (a file, a folder, a link, even a dangling one). False then, and
// nothing is written anywhere; a failure leaves nothing behind. Throws FileError.
bool CreateFileOnce(const std::filesystem::path& path, std::string_view bytes);

// CreateFileOnce of the bytes of the regular file `from`, read and written part by part, so a
// file of any size is copied within a small buffer. Throws FileError as both sides do.
bool CopyFileOnce(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether a file name is one of the temporary names the writers give (".solvarin-" and 16 hex
// digits and ".tmp", or an older writer's "<name>.<16 hex digits>.tmp"): never a cook's entry.
bool IsTempFileName(std::string_view name);

// Removes the files of `dir` with a temporary name, left by a writer that was killed; nothing
// else is touched and errors are ignored.
void RemoveStaleTempFiles(const std::filesystem::path& dir);

// WriteFileAtomic that first keeps the file's previous content as `backup` (replacing an older
// backup). A failure at any step leaves both the file and the backup as they were. Throws
// FileError.
void WriteFileAtomicKeepingBackup(const std::filesystem::path& path,
                                  const std::filesystem::path& backup, std::string_view bytes);

// WriteFileAtomic of NormalizeLines(text). Throws FileError.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace solvarin
