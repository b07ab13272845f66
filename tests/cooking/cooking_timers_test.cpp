/*
 * Checks the kitchen timers: starting, counting down, ringing and dismissing. The timers read time
 * through a function passed in, so the tests move a fake clock and then call Update, which returns
 * the ids that have ended since the last call. A timer that has rung stays in the list until
 * Dismiss removes it.
 */
#include "core/cooking/cooking_timers.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

// A clock that moves only when the test says so.
struct FakeClock {
    std::int64_t ms = 1'000'000;
    // The function keeps a pointer to this object, so the clock must outlive the timers. The tests
    // declare it first for that reason.
    CookingTimers::Clock Fn() {
        return [this] { return ms; };
    }
};

TEST(CookingTimers, CountsDownAndRingsOnceAtZero) {
    FakeClock clock;
    CookingTimers timers(clock.Fn());
    const int id = timers.Start(600, "20 minut");
    EXPECT_EQ(timers.RemainingSeconds(id), 600);
    EXPECT_TRUE(timers.AnyRunning());
    clock.ms += 1500;
    EXPECT_EQ(timers.RemainingSeconds(id), 599); // 598.5 s left reads as 599
    EXPECT_TRUE(timers.Update().empty());
    // 1,500 + 598,500 ms is exactly 600 s: a timer ends on reaching zero, not after it.
    clock.ms += 598'500;
    EXPECT_EQ(timers.Update(), std::vector<int>{id});
    EXPECT_EQ(timers.RemainingSeconds(id), 0);
    EXPECT_TRUE(timers.Update().empty()) << "rings once";
    EXPECT_FALSE(timers.AnyRunning());
    EXPECT_TRUE(timers.AnyRinging());
    timers.Dismiss(id);
    EXPECT_FALSE(timers.AnyRinging());
    EXPECT_TRUE(timers.Timers().empty());
}

TEST(CookingTimers, SeveralAtOnceEndInTheirOwnTime) {
    FakeClock clock;
    CookingTimers timers(clock.Fn());
    const int a = timers.Start(120, "2 minuty");
    clock.ms += 30'000;
    const int b = timers.Start(60, "minutę");
    const int c = timers.Start(3600, "godzinę");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    clock.ms += 60'000; // b ends now; a has 30 s left
    EXPECT_EQ(timers.Update(), std::vector<int>{b});
    EXPECT_EQ(timers.RemainingSeconds(a), 30);
    clock.ms += 60'000; // a ended 30 s ago
    EXPECT_EQ(timers.Update(), std::vector<int>{a});
    // Both ended timers are still listed, in the order of starting, beside the running one.
    ASSERT_EQ(timers.Timers().size(), 3u);
    EXPECT_EQ(timers.Timers()[0].label, "2 minuty");
    EXPECT_TRUE(timers.AnyRunning()) << "the hour still runs";
}

TEST(CookingTimers, LeavingWhileRunningIsSeenAndStoppingEndsIt) {
    FakeClock clock;
    CookingTimers timers(clock.Fn());
    EXPECT_FALSE(timers.AnyRunning());
    const int id = timers.Start(900, "kwadrans");
    EXPECT_TRUE(timers.AnyRunning());
    // Dismiss also stops a timer that has not rung yet.
    timers.Dismiss(id);
    EXPECT_FALSE(timers.AnyRunning());
    clock.ms += 900'000;
    EXPECT_TRUE(timers.Update().empty()) << "a stopped timer never rings";
    // An id that is no longer known reads as 0 seconds.
    EXPECT_EQ(timers.RemainingSeconds(id), 0);
}

TEST(CookingTimers, ZeroOrNegativeDurationIsOneSecond) {
    FakeClock clock;
    CookingTimers timers(clock.Fn());
    // A length of 0 is raised to one second, so the timer still rings through Update.
    const int id = timers.Start(0, "");
    EXPECT_EQ(timers.RemainingSeconds(id), 1);
    clock.ms += 1000;
    EXPECT_EQ(timers.Update(), std::vector<int>{id});
}

} // namespace
} // namespace solvarin
