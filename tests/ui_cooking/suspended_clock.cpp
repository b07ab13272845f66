#include "suspended_clock.h"

#include <atomic>
#include <ctime>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<long long> sleptNs{0};

} // namespace

namespace solvarin::test {

void Suspend(std::chrono::milliseconds slept) {
    sleptNs += std::chrono::nanoseconds(slept).count();
}

} // namespace solvarin::test

// Defined in the executable, this one answers every clock_gettime of the process, Qt's and the
// window's included; the kernel is asked directly, the staged sleep added to the boot clocks.
extern "C" int clock_gettime(clockid_t id, struct timespec* ts) noexcept {
    if (::syscall(SYS_clock_gettime, id, ts) != 0)
        return -1;
    if (id == CLOCK_BOOTTIME || id == CLOCK_BOOTTIME_ALARM) {
        const long long ns = ts->tv_nsec + sleptNs.load();
        ts->tv_sec += static_cast<time_t>(ns / 1'000'000'000);
        ts->tv_nsec = static_cast<long>(ns % 1'000'000'000);
    }
    return 0;
}
