#pragma once
// Durations named in a step's text: the timers of cooking mode.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// One duration found in a Windows-1250 text.
struct FoundDuration {
    std::size_t begin = 0;  // byte offset of the words that name it
    std::size_t length = 0; // their byte length
    long long seconds = 0;  // the duration, the lower end of a range; always > 0
    long long upper = 0;    // the upper end of a range ("10-12 minut", "2 do 3 minut"), else 0
    bool wait = false;      // day-scale ("3 dni", "na noc", "tydzień"): shown, never timed
};

// Every duration in the text, in order, none overlapping. A number (10, 1,5, 1/2, or a word
// such as dwie, pół, półtorej) followed by a unit word (sekund, min, godziny, h, kwadrans, dni,
// ...); bare "minutę", "godzinę", "kwadrans", "dobę", "tydzień"; "na noc"; "1 h 20 min" as one.
// Other units ("20 cm"), unit words inside longer words, and figures over a year (366 days, a
// range's upper end or a joined smaller unit included) are not durations.
std::vector<FoundDuration> FindDurations(std::string_view text);

// A countdown as a cook reads it: "9:05", "1:00:00"; negative values read as zero.
std::string CountdownText(long long seconds);

} // namespace solvarin
