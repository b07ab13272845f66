#include "core/text/write_lock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/errors.h"

namespace solvarin {
namespace {

// Longer than a queue of several writers of a large own file takes (eight imports into one of
// 200,000 recipes end within 5 s), short enough that a writer stopped in the middle (a stopped
// process keeps its lock) never freezes the window for good.
constexpr auto kLockWait = std::chrono::seconds(60);
constexpr auto kLockPoll = std::chrono::milliseconds(2);
// Linux gives up after 40 links as well.
constexpr int kMaxLinks = 40;

[[noreturn]] void FailLock(const std::filesystem::path& file, const std::string& why) {
    throw FileError(file, "Nie mo\u017Cna zapisa\u0107 pliku " + file.string() + ". " + why);
}

} // namespace

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

std::filesystem::path WriteTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
            return target;
        if (links == kMaxLinks)
            FailLock(path, "Zbyt wiele dowi\u0105za\u0144 symbolicznych.");
        const std::filesystem::path to = std::filesystem::read_symlink(target, error);
        if (error)
            FailLock(path, error.message());
        // A relative link leads from the folder the link is in.
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
}

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    return lock;
}

WriteLock::WriteLock(const std::filesystem::path& file) : file_(WriteTarget(file)) {
    const std::filesystem::path lock = LockFileOf(file_);
    std::error_code made;
    std::filesystem::create_directories(lock.parent_path(), made);
    // Without following a link and without waiting on an open: a FIFO or a link planted as the
    // lock file fails the save instead of hanging it or locking some other file.
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                 0600);
    if (fd_ < 0)
        FailLock(file_, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        FailLock(file_, "Plik blokady " + lock.string() + " nie jest zwyk\u0142ym plikiem.");
    }
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if ((err != EWOULDBLOCK && err != EINTR) || std::chrono::steady_clock::now() > until) {
            ::close(fd_);
            FailLock(file_, err == EWOULDBLOCK
                                ? std::string("Inny program zapisuje go w\u0142a\u015Bnie; "
                                              "spr\u00F3buj ponownie za chwil\u0119.")
                                : std::string(std::strerror(err)));
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

WriteLock::~WriteLock() {
    ::close(fd_);
}

} // namespace solvarin
