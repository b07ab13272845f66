/*
 * Gives the fault tests their evidence and their faults. Folder trees become plain maps, so two of
 * them compare with ==, and the two guard classes hold a fault from constructor to destructor.
 * FileSizeLimit puts the process state back at the end, while FifoWatch only ends its thread and
 * leaves the FIFO on disk.
 */
#include "fault_helpers.h"
#include "core/text/system_reason.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solvarin::test {

Tree Snapshot(const std::filesystem::path& root) {
    Tree tree;
    // With the error code, a missing root counts as "no directory" here instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec))
        return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (entry.is_directory()) {
            tree[relative] = "<folder>";
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            tree[relative] = bytes.str();
        } else {
            // A FIFO lands here unopened; opening it for reading would wait for a writer.
            tree[relative] = "<other>";
        }
    }
    return tree;
}

Tree Without(Tree tree, const std::string& relative) {
    tree.erase(relative);
    return tree;
}

QString Reason(int errnum) {
    return QString::fromUtf8(SystemReason(errnum));
}

bool CanCreateFileIn(const std::filesystem::path& dir) {
    const std::filesystem::path probe = dir / ".probe";
    const bool created = std::ofstream(probe).is_open();
    if (created)
        std::filesystem::remove(probe);
    return created;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

FifoWatch::FifoWatch(const std::filesystem::path& path) : path_(path) {
    if (::mkfifo(path.c_str(), 0644) != 0)
        ADD_FAILURE() << "mkfifo " << path << ": " << std::strerror(errno);
    // Started last, once the FIFO exists and both flags are initialised, since the loop uses them
    // at once.
    thread_ = std::thread([this] {
        while (!stop_.load()) {
            // Opening for writing without blocking succeeds only while a reader has it open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                waited_.store(true);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

FifoWatch::~FifoWatch() {
    // Must precede join(), which would otherwise wait forever; the loop sees the flag after at
    // most one more pass.
    stop_.store(true);
    thread_.join();
}

} // namespace solvarin::test
