#pragma once
// A page as it goes on paper: on white, and no sheet with only the last line.

class QPaintDevice;
class QTextDocument;

namespace solvarin {

// Takes every background away (the page's, the tables', the cells', the paragraphs' and the
// text's): paper stays white, the text keeps the page's own colours.
void PutOnWhite(QTextDocument& document);

// Lays the document out on the paper's pages as Qt's print does (2 cm margins, the paper's
// size and resolution).
void LayOutOnPaper(QTextDocument& document, QPaintDevice& paper);

// When the document's last paragraph would stand alone on the last sheet of this paper, the
// paragraph before it starts that sheet instead, if short enough to go along. The document
// itself is not laid out for the paper (its print still numbers its pages).
void KeepLastLineWithWhatComesBefore(QTextDocument& document, QPaintDevice& paper);

} // namespace solvarin
