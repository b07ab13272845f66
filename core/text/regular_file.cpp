#include "core/text/regular_file.h"
#include "core/text/system_reason.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solvarin {

bool IsRegularFile(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int OpenRegularFile(const std::filesystem::path& path, std::string& reason) {
    // A path that is plainly no regular file is never opened at all: even a non-blocking open
    // of a FIFO would be seen, for a moment, by whatever writes into it.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        reason = S_ISDIR(before.st_mode) ? SystemReason(EISDIR) : kNotAFileReason;
        return -1;
    }
    // Non-blocking, so that a FIFO put there since the look above still returns at once; the
    // type is then read from the descriptor itself, which no rename can change under us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reason = SystemReason(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        reason = S_ISDIR(st.st_mode) ? SystemReason(EISDIR)
                 : st.st_mode == 0   ? SystemReason(err)
                                     : kNotAFileReason;
        ::close(fd);
        return -1;
    }
    // Regular files never block; clearing the flag keeps reads plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace solvarin
