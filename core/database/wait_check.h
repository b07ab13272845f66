#pragma once
// The least time a recipe's description asks for, against the time the recipe states.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/model.h"

namespace solvarin {

// A stated time this long or longer means "a day or more"; the field cannot hold more.
inline constexpr long long kDayOrLongerSeconds = 23 * 3600 + 59 * 60;

// The longest wait or step a description requires.
struct RequiredWait {
    long long seconds = 0; // the least it takes; a wait of a day or more is kDayOrLongerSeconds
    std::string words;     // the words that name it, Windows-1250
};

// The longest required wait of the description text (Windows-1250), sentence by sentence: every
// duration the cooking-mode reader finds (a range at its lower end); "na noc" and "następnego
// dnia" as 8 hours unless their sentence gives hours of a night's scale (kNightScaleSeconds);
// "drugiego/trzeciego dnia" and every other day-scale duration as a day or more; cooling right
// through ("całkowicie ostudzić", "do wystygnięcia", "ostudź pod przykryciem") as 1 hour. A
// duration after a word of choice or bound in its sentence ("można", "albo", "najwyżej", ...)
// is not required, nor any in a sentence of keeping or taste ("przechowuje się", "jest jeszcze
// lepszy"). Nothing found gives nullopt.
std::optional<RequiredWait> LongestRequiredWait(std::string_view description);

// Why the recipe's stated czas is shorter than its description requires ("czas \"1:30\" is
// shorter than ..."); nullopt when it is not, or when the recipe states no time.
std::optional<std::string> WaitFinding(const TPrzepis& recipe);

} // namespace solvarin
