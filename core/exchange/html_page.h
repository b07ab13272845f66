#pragma once
// What an HTML page holds of a recipe, read with an HTML5 parser: its JSON-LD blocks, its
// microdata Recipe items, and the page's own ingredient and step lists.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/web_recipe.h"

namespace solvarin {

// Invariant: none beyond the fields; texts UTF-8 and plain (entities replaced, no tags).
struct HtmlPage {
    // The contents of every <script type="application/ld+json">, in page order, as written.
    std::vector<std::string> jsonLd;
    // Every microdata item of a schema.org Recipe (or the older data-vocabulary.org one), in
    // page order; an item inside another Recipe's property is not a recipe of its own.
    std::vector<WebRecipe> microdata;
    // The page's own lists: the title (the first <h1>, else <title>), the list items under a
    // heading that begins "Składniki" (a short heading between them, "Na krem", a group
    // heading "Na krem:"), the list items or paragraphs under "Przygotowanie", "Sposób
    // przygotowania" or "Wykonanie" as steps, and a short text naming portions ("Liczba
    // porcji: 8") as the yield. Empty ingredients and steps when the page has no such lists.
    WebRecipe own;
};

// Reads a UTF-8 page (any HTML, broken or not, as a browser would); never throws on content.
HtmlPage ReadHtmlPage(std::string_view utf8);

// Whether the text looks like an HTML document or fragment rather than JSON or plain text: its
// first non-space character is "<".
bool LooksLikeHtml(std::string_view text);

} // namespace solvarin
