#pragma once
// A recipe pasted or saved as plain text: a title line, an ingredients block, the steps.

#include <optional>
#include <string_view>

#include "core/exchange/web_recipe.h"

namespace solvarin {

// The recipe in UTF-8 text: the first non-empty line is the title; the ingredients are the
// lines under a line beginning "Składniki" (else the block of lines after the title up to the
// first empty line), up to an empty line followed by a steps heading ("Przygotowanie",
// "Sposób przygotowania", "Wykonanie") or, without headings, up to the first empty line; the
// steps are the lines numbered "1." or "1)" each, else the paragraphs (lines up to an empty
// line, joined). Headings between ingredient lines ("Na krem:") stay as lines. nullopt when no
// ingredient line is found, and without the "Składniki" heading when the block has fewer than
// two lines or no step follows it.
std::optional<WebRecipe> PlainTextRecipe(std::string_view utf8);

} // namespace solvarin
