#pragma once
// A page as it goes on paper: on white.

class QTextDocument;

namespace solvarin {

// Takes every background away (the page's, the tables', the cells', the paragraphs' and the
// text's): paper stays white, the text keeps the page's own colours.
void PutOnWhite(QTextDocument& document);

} // namespace solvarin
