#pragma once
// One writer at a time for a cook's file that several processes write (the window and the
// tool, or two tools), and what tells a writer that another one wrote it since it was read.
//
// A writer takes the lock, and when the file is no longer the version it read, reads it again
// and applies its one change to what is there before it writes; so no writer puts back an old
// whole file over another's change.

#include <cstdint>
#include <filesystem>

namespace solvarin {

// Which version of a file was seen. Every writer here replaces a file by a rename, which gives
// it a new inode; an editor writing in place changes its size or its times. Invariant: all
// fields are zero when `exists` is false.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names now, links followed; a missing file (or one that cannot
// be looked at) has the stamp of no file.
FileStamp StampOf(const std::filesystem::path& path);

// The file a save of `path` writes: `path` itself, or, when it is a symbolic link, the file the
// link leads to (through every link of a chain), so that the cook's link stays a link.
// Throws FileError for a chain of links that never ends.
std::filesystem::path WriteTarget(const std::filesystem::path& path);

// The exclusive lock of a cook's file: a flock on "<file>.lock" beside the file it protects (a
// linked file's lock is beside the link's target, where every writer of it meets). Released
// by the system however the holder ends, so a killed writer never keeps the next one out.
class WriteLock {
public:
    // Waits for the lock (a few seconds at most: another writer holds it only while it
    // writes). Throws FileError, with a Polish reason, when the lock file cannot be made or
    // the lock is not given in that time.
    explicit WriteLock(const std::filesystem::path& file);
    // Releases the lock; the lock file stays for the next writer.
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // The file this lock protects: the one to read again and write (WriteTarget of the path).
    const std::filesystem::path& file() const { return file_; }
    // Whether the file is no longer the version stamped `seen`.
    bool ChangedSince(const FileStamp& seen) const { return StampOf(file_) != seen; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

// The lock file of a cook's file: "<target>.lock".
std::filesystem::path LockFileOf(const std::filesystem::path& file);

} // namespace solvarin
