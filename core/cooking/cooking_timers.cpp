/*
 * Keeps a list of countdowns as absolute end times on the supplied clock. Nothing rings by itself:
 * the caller has to poll Update, which alone turns a running timer into a ringing one.
 */
#include "core/cooking/cooking_timers.h"

#include <algorithm>

namespace solvarin {

CookingTimers::CookingTimers(Clock now) : now_(std::move(now)) {}

int CookingTimers::Start(long long seconds, std::string label) {
    seconds = std::max(seconds, 1LL);
    Timer t;
    t.id = nextId_++;
    t.label = std::move(label);
    t.seconds = seconds;
    // Storing the end rather than a counter means late or uneven polling adds no drift.
    t.endsAt = now_() + seconds * 1000;
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

std::vector<int> CookingTimers::Update() {
    const std::int64_t now = now_();
    std::vector<int> rang;
    for (Timer& t : timers_) {
        if (!t.ringing && now >= t.endsAt) {
            t.ringing = true;
            rang.push_back(t.id);
        }
    }
    return rang;
}

long long CookingTimers::RemainingSeconds(int id) const {
    const auto it =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end() || it->ringing)
        return 0;
    const std::int64_t left = it->endsAt - now_();
    // Rounds up, so 1001 ms shows 2 and the last millisecond still shows 1.
    return left <= 0 ? 0 : (left + 999) / 1000;
}

void CookingTimers::Dismiss(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool CookingTimers::AnyRunning() const {
    // A timer past its end still counts as running until Update marks it, though RemainingSeconds
    // already gives 0.
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.ringing; });
}

bool CookingTimers::AnyRinging() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return t.ringing; });
}

} // namespace solvarin
