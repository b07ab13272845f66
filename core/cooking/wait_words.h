#pragma once
// The words that make a duration in a recipe's text a choice or a keeping time, not a wait.

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/cooking/word_scan.h"

namespace solvarin {

// A night's or next day's wait ("na noc", "przez całą noc", "do następnego dnia"), by the words
// FindDurations quoted for it (Windows-1250).
bool IsNightOrNextDay(std::string_view words, bool wait);

// A sentence that gives hours of a night's scale ("co najmniej 8 godzin, najlepiej przez noc",
// "na noc, co najmniej 12 godzin") speaks of one pause: the night is those hours. Shorter
// figures ("namocz na noc, potem gotuj 1 h 20 min") are another step.
inline constexpr long long kNightScaleSeconds = 4 * 3600;

// The sentences of a text: cut after ".", "!", "?" or ";" before a space or the end; each keeps
// its end mark, the spaces between them belong to the next.
std::vector<std::string_view> Sentences(std::string_view text);

// The byte offset of the first word of choice or bound in a sentence's tokens ("można",
// "możesz", "najlepiej", "jeśli", "jeżeli", "albo", "najwyżej", "najpóźniej", "zjedz",
// "zjeść"): what follows it is not required. npos when there is none.
std::size_t ChoiceAt(const std::vector<Token>& tokens);

// True for a sentence of keeping or taste ("dobrze się przechowuje przez tydzień", "następnego
// dnia jest jeszcze lepszy"): none of its durations is a wait.
bool IsKeepingSentence(const std::vector<Token>& tokens);

} // namespace solvarin
