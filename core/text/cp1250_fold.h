#pragma once
// UTF-8 text from outside (a web page) into Windows-1250, with close equivalents for what the
// code page cannot hold and the rest named for the cook.

#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// Invariant: `text` is Windows-1250; every character of the input the code page lacks and
// that has no close equivalent stands in it as "?" and is named once in `unheld`.
struct Cp1250Text {
    std::string text;
    // Each such character once, in order of first appearance: the character itself and its
    // code, e.g. "☺ (U+263A)", or "bajt 0xFF" for a byte that is not UTF-8. UTF-8.
    std::vector<std::string> unheld;
};

// UTF-8 to Windows-1250: "½" becomes "1/2" (with a space after a digit, so "1½" is "1 1/2"),
// typographic quotes, dashes and spaces the code page lacks become plain ones, accented
// letters it lacks lose the accent ("è" to "e"), zero-width characters are dropped.
Cp1250Text FoldToCp1250(std::string_view utf8);

} // namespace solvarin
