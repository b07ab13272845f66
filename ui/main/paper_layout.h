#pragma once
// A page as it goes on paper: on white, and no sheet with only the last line.

#include <QSizeF>

class QTextDocument;

namespace solvarin {

// Takes every background away (the page's, the tables', the cells', the paragraphs' and the
// text's): paper stays white, the text keeps the page's own colours.
void PutOnWhite(QTextDocument& document);

// Lays the document out on pages of `pageSize` (document units) and, when its last paragraph
// would stand alone at the top of the last page, moves the paragraph before it over too, if
// that one is short enough to go along; the document stays laid out on those pages.
void KeepLastLineWithWhatComesBefore(QTextDocument& document, QSizeF pageSize);

} // namespace solvarin
