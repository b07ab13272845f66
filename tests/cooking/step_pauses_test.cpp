/*
 * Checks which pauses are found in a recipe step and how each is classed. Pauses flattens the
 * result of StepPauses into one line of text, so a single string comparison covers the number of
 * pauses, their order, kind, length and position in the step.
 */
#include "core/cooking/step_pauses.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace solvarin {
namespace {

// "kind seconds words" per pause: timer, wait (a day's scale, shown), note (optional, shown).
std::string Pauses(const char* utf8) {
    const std::string step = Utf8ToCp1250(utf8);
    std::string out;
    for (const StepPause& p : StepPauses(step)) {
        const FoundDuration& d = p.duration;
        // The optional flag is tested first, so an optional pause prints as a note even when it is
        // also a wait. The words are cut from the CP1250 step before conversion, since the offsets
        // are byte positions in it.
        out += std::string(out.empty() ? "" : "; ") +
               (p.optional ? "note"
                : d.wait   ? "wait"
                           : "timer") +
               " " + std::to_string(d.seconds) + " " + Cp1250ToUtf8(step.substr(d.begin, d.length));
    }
    return out;
}

TEST(StepPauses, OneEntryPerPauseAndOptionalWaitsAsNotes) {
    // Hours given beside a night replace it: 8 godzin is 8 * 3600 = 28800. A night alone counts as
    // 12 hours, 43200. In the last case, an offset counted from the second sentence would cut out
    // the wrong words.
    const struct {
        const char* behaviour;
        const char* step;
        const char* pauses;
    } cases[] = {
        {"the night of an hours' pause is that pause",
         "Schłodź w lodówce co najmniej 8 godzin, najlepiej przez noc.", "timer 28800 8 godzin"},
        {"a night with its hours after it", "Zostaw na noc, co najmniej 12 godzin.",
         "timer 43200 12 godzin"},
        {"a night and a shorter step are two pauses", "Namocz na noc, a potem gotuj 1 h 20 min.",
         "wait 43200 na noc; timer 4800 1 h 20 min"},
        {"an optional next day is a note", "Podawaj od razu albo najlepiej następnego dnia.",
         "note 86400 następnego dnia"},
        {"what may be done is a note", "Można też zamrozić ciasto na 2 godziny.",
         "note 7200 2 godziny"},
        {"a keeping time is a note", "Dobrze się przechowuje przez tydzień.",
         "note 604800 tydzień"},
        {"a choice ends with its sentence", "Można podać od razu. Piecz 40 minut.",
         "timer 2400 40 minut"},
        {"offsets are the step's", "Gotuj 5 minut. Duś kwadrans.",
         "timer 300 5 minut; timer 900 kwadrans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pauses(c.step), c.pauses) << c.behaviour;
}

} // namespace
} // namespace solvarin
