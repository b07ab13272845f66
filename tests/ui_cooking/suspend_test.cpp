// Cooking mode's timers across a suspend: the deadline is on a clock that counts the sleep.
#include "ui/cooking/cooking_window.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include "core/cooking/deadline_clock.h"
#include "core/text/text.h"
#include "suspended_clock.h"
#include "tests/render/fixtures.h"

namespace solvarin {
namespace {

using namespace std::chrono_literals;

TEST(CookingSuspend, StagedSleepMovesOnlyTheBootClock) {
    timespec before{}, after{};
    ::clock_gettime(CLOCK_MONOTONIC, &before);
    const std::int64_t deadlineBefore = DeadlineClockMs();
    test::Suspend(1h);
    ::clock_gettime(CLOCK_MONOTONIC, &after);
    EXPECT_LT(after.tv_sec - before.tv_sec, 60) << "the monotonic clock stood still";
    EXPECT_GE(DeadlineClockMs() - deadlineBefore, 3'600'000);
}

// A two-minute timer, then the lid closed for ten minutes: on waking, the window's next look at
// its timers (a tick of its own, on the monotonic clock) finds the timer run out and rings.
TEST(CookingSuspend, ATimerRunOutDuringASleepRingsOnWaking) {
    TKolekcja dicts = test::Dictionaries();
    TPrzepis recipe;
    recipe.tytul = Utf8ToCp1250("Jajka");
    recipe.porcje = ParseIlosc("2");
    recipe.docelowa = ParseIlosc("2");
    recipe.opis = {Utf8ToCp1250("Gotuj jajka 2 minuty.")};
    CookingWindow::Options options;
    options.keepScreenAwake = false;
    CookingWindow window(recipe, dicts, options);
    window.show();
    window.findChild<QPushButton*>("StepTimer1")->click();
    ASSERT_EQ(window.Timers().Timers().size(), 1u);
    window.RefreshTimers();
    EXPECT_FALSE(window.Timers().AnyRinging());
    test::Suspend(10min);
    window.RefreshTimers();
    EXPECT_TRUE(window.Timers().AnyRinging());
    auto* strip = window.findChild<QPushButton*>("RunningTimer1");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->text().contains("KONIEC")) << strip->text().toStdString();
}

} // namespace
} // namespace solvarin
