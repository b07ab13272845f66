#pragma once
// Reading a cook's file whole only within the limit its kind has: a file grown past it (a
// sparse file, a mistake of another program) is refused with a Polish message before it takes
// more memory than the limit, and it is left as it is.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/text/errors.h"

namespace solvarin {

// The most a one-entry-a-line list may hold (the plan, the favourites, the ingredients at hand,
// the staples): tens of thousands of entries, far beyond what a cook keeps.
inline constexpr std::size_t kMaxListBytes = std::size_t{4} << 20;

// The most a recipe's comment may hold: as much as one piece of a database file (16 MB),
// thousands of pages of text.
inline constexpr std::size_t kMaxCommentBytes = std::size_t{16} << 20;

// A file over the limit of its kind; nothing of it is kept and the file is not touched.
class FileTooLargeError : public FileError {
public:
    FileTooLargeError(const std::filesystem::path& path, std::size_t limit);
    std::size_t limit() const { return limit_; }

private:
    std::size_t limit_;
};

// The file's bytes when it holds at most `limit` of them; at most limit + 1 are ever read.
// Throws FileTooLargeError when it holds more, FileError as ReadFileBytes does.
std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t limit);

// Throws FileTooLargeError when a file over `limit` is where `path` is: a file of its kind that
// was never read must not be replaced unseen. Nothing else (a missing file) is refused.
void RefuseReplacingOverLimit(const std::filesystem::path& path, std::size_t limit);

// A limit as the cook reads it: "4 MB", "512 kB", "100 B".
std::string LimitText(std::size_t bytes);

} // namespace solvarin
