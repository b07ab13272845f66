#pragma once
// Words and numbers of a Windows-1250 text, for the step and duration readers.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text.h" // Cp1250Lower

namespace solvarin {

// One piece of a text: a run of letters, a run of digits (with one inner "," or "." decimal
// part, or a "/" fraction), or a single other byte; white space is skipped.
struct Token {
    enum class Kind { Word, Number, Other };
    Kind kind;
    std::size_t begin; // byte offset in the text
    std::size_t end;   // one past the last byte
    std::string lower; // the bytes lowered (Cp1250Lower)
    double value = 0;  // a Number's value
};

// The text's tokens in order.
std::vector<Token> Tokenize(std::string_view text);

} // namespace solvarin
