#pragma once
// Walking the collection with its heap parts requested ahead of use.

#include <iterator>

namespace solvarin {

// Asks the processor to start loading `p`; no effect on results, nothing on other compilers.
inline void PrefetchRead(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The same for a location about to be written.
inline void PrefetchWrite(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p, 1);
#else
    (void)p;
#endif
}

// Calls visit(item) for every item of the range, first prefetching part(item) of the item
// kDistance places ahead: the recipes' lists live in separate heap blocks, and a plain walk
// waits for each one in turn.
template <class Range, class Part, class Visit>
void WalkPrefetching(Range& range, Part part, Visit visit) {
    constexpr int kDistance = 16;
    auto ahead = std::begin(range);
    const auto end = std::end(range);
    for (int i = 0; i < kDistance && ahead != end; ++i, ++ahead)
        PrefetchRead(part(*ahead));
    for (auto it = std::begin(range); it != end; ++it) {
        if (ahead != end) {
            PrefetchRead(part(*ahead));
            ++ahead;
        }
        visit(*it);
    }
}

} // namespace solvarin
