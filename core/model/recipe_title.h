#pragma once
// What a recipe's title must be before the editor or an import takes it: it names the recipe's
// comment, notebook entries and saved page, so it must make a file name of them.

#include <cstddef>
#include <string>
#include <string_view>

namespace solvarin {

// The most bytes a title's file name (TitleFileName, in UTF-8) may have: a file system's name
// holds 255, and the title's files add at most " składniki", ".html", or ".txt" with a damaged
// copy's ".uszkodzony.N" to it.
constexpr std::size_t kTitleNameBytes = 200;

// The title as the cook's files keep it (Windows-1250): no white space (a no-break space
// included) at either end.
std::string RecipeTitle(std::string_view tytul);

// Why the Windows-1250 title cannot be a recipe's: a Polish phrase that begins with the title
// in quotes ("„a/b” nie może nazwać pliku ..."), without a final full stop; empty when it can.
// Refused: white space at an end (RecipeTitle not applied), no letter or digit,
// no file name (IsValidFileTitle), a file name over kTitleNameBytes (the phrase says how many
// of the title's characters would fit). The empty title is for the caller to name.
std::string TitleProblem(std::string_view tytul);

} // namespace solvarin
