#pragma once

#include <string>

class QMimeData;

namespace solvarin {

// What "Wklej przepis" reads from the clipboard's content: its HTML when that holds a recipe
// (a selection copied from a browser keeps its lists and headings), else its text (JSON, a
// page's source or a recipe typed out). Empty when there is no content.
std::string PastedRecipeSource(const QMimeData* content);

} // namespace solvarin
