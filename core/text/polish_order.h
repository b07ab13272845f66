#pragma once
// Polish alphabetical order of Windows-1250 text, for lists the core puts in order itself.

#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// Negative, zero or positive as `a` sorts before, with or after `b`: letters in the Polish
// alphabet (a ą b c ć d e ę ... s ś t ... z ź ż) without regard to case, spaces and
// punctuation before digits before letters; texts equal so far are ordered lower case first,
// then byte for byte, so only equal texts compare equal.
int PolishCompare(std::string_view a, std::string_view b);

// PolishCompare(a, b) < 0.
inline bool PolishLess(std::string_view a, std::string_view b) {
    return PolishCompare(a, b) < 0;
}

// Puts the texts in Polish order, equal ones keeping their order: the one display order of
// names in every list a cook picks from.
void SortInPolishOrder(std::vector<std::string>& texts);

} // namespace solvarin
