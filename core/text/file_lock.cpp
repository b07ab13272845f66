#include "core/text/file_lock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/regular_file.h"
#include "core/text/system_reason.h"

namespace solvarin {

FileLock::FileLock(const std::filesystem::path& path) {
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    // Non-blocking and without following a link: a FIFO or a planted link in the folder fails
    // the lock instead of stopping the start or locking some other file.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                 0600);
    if (fd_ < 0) {
        reason_ = SystemReason(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason_ = kNotAFileReason;
        return;
    }
    // flock belongs to this open file description: the system drops it when the process ends,
    // and a second open of the same file, even in this process, is refused.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::Busy;
        } else {
            reason_ = SystemReason(errno);
        }
        return;
    }
    state_ = State::Held;
    // Who holds it, for a person looking at the folder; the lock holds without the note.
    const std::string pid = std::to_string(::getpid()) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace solvarin
