/*
 * Checks that a lock file has one holder at a time, both inside one process and after a holding
 * process has ended.
 */
#include "core/text/file_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using State = FileLock::State;

TEST(FileLock, OneHolderAtATimeAndNoneOnceItIsGone) {
    test::TempFolder dir;
    const std::filesystem::path path = dir.root() / "nowy" / "solvarin.lock";
    {
        const FileLock first(path);
        ASSERT_EQ(first.state(), State::Held);
        // The second lock is refused although the same process asks, so the lock also keeps out
        // its own process.
        EXPECT_EQ(FileLock(path).state(), State::Busy);
        std::ifstream note(path);
        long pid = 0;
        EXPECT_TRUE(note >> pid);
        EXPECT_EQ(pid, long(getpid()));
    }
    EXPECT_EQ(FileLock(path).state(), State::Held);

    // A process that ends without a word (as a killed one does) holds nothing afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileLock held(path);
        // _exit skips the destructor of held, so only the end of the process can release the lock.
        _exit(held.state() == State::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FileLock(path).state(), State::Held);
}

} // namespace
} // namespace solvarin
