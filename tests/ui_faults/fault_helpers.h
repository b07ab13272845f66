#pragma once
// What the fault tests need besides the window fixture: a picture of a folder tree to prove that
// nothing changed, and faults that hold even for root.

#include <QString>
#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <thread>

#include "tests/ui_support/test_environment.h"

namespace solvarin::test {

// Every file and folder below `root`, by relative path: a file maps to its bytes, a folder to
// "<folder>", anything else to "<other>". A missing root gives an empty tree.
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const std::filesystem::path& root);
// The tree without one relative path (the page file, rewritten at every render).
Tree Without(Tree tree, const std::string& relative);

// The system's reason for an error number, as the core puts it into its messages.
QString Reason(int errnum);

// Whether this process can still create a file in `dir`: permission bits do not stop root
// (CAP_DAC_OVERRIDE), so a read-only folder is no fault for it.
bool CanCreateFileIn(const std::filesystem::path& dir);

// While alive, no file of this process may grow beyond `bytes`: a write past it fails with
// EFBIG, as on a full disk. Root is bound by it too. SIGXFSZ is ignored meanwhile, so the
// write returns the error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// While alive, makes a FIFO at `path` and watches it from a thread: whenever a reader waits
// on it, a writer opens it, so the reader goes on (it reads an empty file) and the wait is
// recorded. A program that never opens the FIFO is never seen waiting.
class FifoWatch {
public:
    explicit FifoWatch(const std::filesystem::path& path);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Whether anything waited on the FIFO so far.
    bool Waited() const { return waited_.load(); }

private:
    std::filesystem::path path_;
    std::atomic<bool> waited_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace solvarin::test
