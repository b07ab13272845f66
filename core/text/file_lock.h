#pragma once
// A lock on a file, held while its owner lives and released by the system however the process
// ends: a killed program never leaves a lock that keeps the next one out.

#include <filesystem>
#include <string>

namespace solvarin {

class FileLock {
public:
    // What the attempt found.
    enum class State {
        // This object holds the lock; the file names this process.
        Held,
        // Another holder has it (another process, or another FileLock in this one).
        Busy,
        // The file could not be made, opened or locked (a read-only folder, a FIFO there).
        Failed,
    };

    // Makes the file's folders and the file (by the path's own bytes, no link followed), and
    // takes the lock without waiting.
    explicit FileLock(const std::filesystem::path& path);
    // Releases the lock; the file stays.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    // Why the attempt failed (the system's text); empty unless Failed.
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string reason_;
};

} // namespace solvarin
