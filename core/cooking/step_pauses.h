#pragma once
// The pauses of a cooking-mode step: each once, the optional ones as notes.

#include <string_view>
#include <vector>

#include "core/cooking/durations.h"

namespace solvarin {

// One duration of a step as cooking mode offers it.
struct StepPause {
    FoundDuration duration;
    bool optional = false; // a choice or a recommendation: shown as a note, never timed
};

// The durations FindDurations finds in the step (Windows-1250), offsets into the step, with one
// entry per pause: a night or next-day wait ("przez noc", "następnego dnia") in a sentence that
// gives hours of a night's scale ("co najmniej 8 godzin, najlepiej przez noc") is that same pause
// and is left out. A duration after a word of choice in its sentence ("można", "najlepiej",
// "jeśli"...) or in a sentence of keeping or taste is optional.
std::vector<StepPause> StepPauses(std::string_view step);

} // namespace solvarin
