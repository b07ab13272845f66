#pragma once
// A page as it goes on paper: on white, its last line never alone on a sheet.

class QPagedPaintDevice;
class QTextDocument;

namespace solvarin {

// Takes every background away (the page's, the tables', the cells', the paragraphs' and the
// text's): paper stays white, the text keeps the page's own colours.
void PutOnWhite(QTextDocument& document);

// Where the document's last two lines of text fall when it is printed on `device` (pages from
// 0); a document of one line has it as both.
struct LastLinesOnPaper {
    int pages = 0;        // the sheets the document takes
    int lastLine = 0;     // the page of the last line that holds text
    int previousLine = 0; // the page of the line before it
};

// The sheets and the last two lines as QTextDocument::print lays the document out on `device`:
// a document without pages of its own is copied and laid out on the device's page with print's
// margins, a paginated one by its own pages. Sets the device's margins as print would (a
// device without margins gets print's own).
LastLinesOnPaper LayOutOnPaper(QTextDocument& document, QPagedPaintDevice& device);

// Keeps the last line of text on the sheet of the line before it: where print would put it
// alone at the top of a sheet, the paragraph before it (or its own paragraph, when the line
// before is its own) starts that sheet instead.
void KeepTheLastLineWithTheOneBefore(QTextDocument& document, QPagedPaintDevice& device);

} // namespace solvarin
