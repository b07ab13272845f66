#include "core/cooking/deadline_clock.h"

#include <ctime>

namespace solvarin {

std::int64_t DeadlineClockMs() {
    // The monotonic clock stops while the machine sleeps: a ten-minute timer set before
    // closing the lid would ring ten minutes late. The boot clock goes on counting.
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace solvarin
