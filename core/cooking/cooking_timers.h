#pragma once
// The running timers of cooking mode, on a clock the caller supplies.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace solvarin {

// Several countdowns at once. Invariant: every timer has a unique id > 0 and a duration > 0;
// a timer rings once, when the clock first reaches its end, and stays until dismissed.
class CookingTimers {
public:
    // Milliseconds of a clock that never goes back (DeadlineClockMs in cooking mode).
    using Clock = std::function<std::int64_t()>;

    struct Timer {
        int id = 0;
        std::string label; // the step's words that named it
        long long seconds = 0;
        std::int64_t endsAt = 0; // clock milliseconds
        bool ringing = false;
    };

    explicit CookingTimers(Clock now);

    // Starts a countdown of `seconds` (at least 1) and returns its id.
    int Start(long long seconds, std::string label);

    // Marks the timers whose end has come; returns the ids that began ringing with this call.
    std::vector<int> Update();

    // Whole seconds left, rounded up; 0 once ended or for an unknown id.
    long long RemainingSeconds(int id) const;

    // Removes the timer (stopped while running, or silenced while ringing).
    void Dismiss(int id);

    // True while any timer still counts down (not yet rung).
    bool AnyRunning() const;

    // True while any timer rings.
    bool AnyRinging() const;

    // The timers in the order they were started.
    const std::vector<Timer>& Timers() const { return timers_; }

private:
    Clock now_;
    std::vector<Timer> timers_;
    int nextId_ = 1;
};

} // namespace solvarin
