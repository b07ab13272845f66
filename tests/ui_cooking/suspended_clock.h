#pragma once
// A suspend the test can stage: this process's clock_gettime, linked into the test, lets the
// boot clock run ahead of the monotonic one, as a machine waking from sleep sees them.

#include <chrono>

namespace solvarin::test {

// From now on the boot clock reads `slept` later than before; the monotonic clock (and every
// Qt timer on it) does not move.
void Suspend(std::chrono::milliseconds slept);

} // namespace solvarin::test
