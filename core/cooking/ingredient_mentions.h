#pragma once
// Ingredients named in a step, with the amount a cook needs beside them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"
#include "core/render/ingredient_cells.h"

namespace solvarin {

// One ingredient named in a step's text.
struct Mention {
    std::size_t begin = 0;  // byte offset in the step
    std::size_t length = 0; // byte length of the name as written there
    std::size_t line = 0;   // index into the recipe's skladniki
};

// Every place the step names one of the recipe's ingredient lines by its dictionary key or any
// of its four forms (m_lp, m_lm, d_lm, d_lp), whole words only, letter case ignored; the longest
// name wins where two overlap, an earlier line where two are equally long. Lines without a
// dictionary entry are found by their name alone.
std::vector<Mention> FindMentions(std::string_view step, const TPrzepis& recipe,
                                  const TKolekcja& dicts);

// The scaled amount of the line as the page writes it ("2 szklanki", "35 dag", "2"); empty
// when the line has no quantity.
std::string MentionAmount(const TSkladnik& line, const TIlosc& factor, const TKolekcja& dicts,
                          Measures measures);

// A mention and the amount shown after it; empty for none.
struct PlacedMention {
    Mention mention;
    std::string amount;
};

// Every mention of the step in order with the amount it carries: the first mention of each line
// that takes the whole line carries the line's scaled amount; a half ("połową cukru") half of
// it, and then no later mention carries any; a mention with a measure of its own ("w szklance
// wody", "resztą mleka") none (WhatMentionTakes).
std::vector<PlacedMention> MentionsWithAmounts(std::string_view step, const TPrzepis& recipe,
                                               const TKolekcja& dicts, Measures measures);

// The step as plain text with the first mention of each line that takes the whole line
// followed by its amount in parentheses: "Zagotuj wodę (2 szklanki)", as MentionsWithAmounts
// places them. Mentions without an amount stay as they are.
std::string StepWithAmounts(std::string_view step, const TPrzepis& recipe, const TKolekcja& dicts,
                            Measures measures);

} // namespace solvarin
