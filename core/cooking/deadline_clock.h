#pragma once
// The clock cooking-mode timers measure their deadlines on.

#include <cstdint>

namespace solvarin {

// Milliseconds since boot, the time the machine spent suspended included (CLOCK_BOOTTIME), so
// a deadline passed during a suspend has passed on waking; never goes back.
std::int64_t DeadlineClockMs();

} // namespace solvarin
