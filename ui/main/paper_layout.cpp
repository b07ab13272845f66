/*
 * Prepares a QTextDocument for printing: it removes backgrounds and stops the last line of text
 * from landing alone on a sheet. Measuring drives the second job: the document is laid out for the
 * device, its last two lines are found from the end, and their tops are turned into page numbers.
 * An unpaginated document is measured on a throwaway clone, while page breaks are set in the
 * caller's document, so each new measurement clones it again and sees them. A break that doesn't
 * help is taken back after a second measurement.
 */
#include "ui/main/paper_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace solvarin {

namespace {

// Recurses through the child frames, so nested tables are reached as well. A cell's background
// sits in the cell's own format, apart from the table's frame format, so both are cleared.
void ClearFrameBackgrounds(QTextFrame* frame) {
    QTextFrameFormat format = frame->frameFormat();
    format.clearBackground();
    frame->setFrameFormat(format);
    if (auto* table = qobject_cast<QTextTable*>(frame))
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                cellFormat.clearBackground();
                cell.setFormat(cellFormat);
            }
    for (QTextFrame* child : frame->childFrames())
        ClearFrameBackgrounds(child);
}

// The resolution a document without a paint device is laid out in, as Qt takes it.
int DocumentDpi() {
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchX());
    return 100;
}

// A document given only a text width has no valid page height, and INT_MAX stands for one endless
// page; neither counts as paginated.
bool HasPagesOfItsOwn(const QTextDocument& document) {
    const QSizeF size = document.pageSize();
    return size.isValid() && !size.isNull() && size.height() != INT_MAX;
}

// One line of text: its paragraph's number and its top in the document.
struct TextLine {
    int block = -1;
    qreal top = 0;
};

// The document's last two lines that hold text, the last first.
std::vector<TextLine> LastTwoLines(const QTextDocument& document) {
    std::vector<TextLine> found;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Walks backwards and stops at two lines, so a wrapped last paragraph can supply both, while
    // two one-line paragraphs give one each. The result holds fewer when the document has less
    // text.
    for (QTextBlock block = document.lastBlock(); block.isValid() && found.size() < 2;
         block = block.previous()) {
        if (!block.isVisible() || block.text().trimmed().isEmpty())
            continue;
        const QTextLayout* lines = block.layout();
        // A line's y is relative to its paragraph's layout, so it is shifted into document
        // coordinates: a paragraph at 500 whose layout starts at 0 puts a line with y 18 at 518.
        const qreal origin = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
        for (int i = lines->lineCount() - 1; i >= 0 && found.size() < 2; --i)
            found.push_back({block.blockNumber(), origin + lines->lineAt(i).y()});
    }
    return found;
}

struct Measured {
    LastLinesOnPaper paper;
    std::vector<TextLine> lines;
};

Measured Measure(const QTextDocument& laidOut) {
    Measured measured;
    measured.paper.pages = laidOut.pageCount();
    measured.lines = LastTwoLines(laidOut);
    const qreal height = laidOut.pageSize().height();
    const auto page = [height](const TextLine& line) {
        // With pages 1000 high, a top of 1999 falls on page 1 and a top of 2000 on page 2.
        return static_cast<int>(std::floor(line.top / height));
    };
    // Without text both pages stay 0; with a single line, front and back are the same entry.
    // Either way the two pages come out equal.
    if (!measured.lines.empty()) {
        measured.paper.lastLine = page(measured.lines.front());
        measured.paper.previousLine = page(measured.lines.back());
    }
    return measured;
}

// The document laid out as QTextDocument::print lays it out on the device.
Measured MeasureOnPaper(QTextDocument& document, QPagedPaintDevice& device) {
    document.documentLayout(); // print makes sure there is a layout first
    if (HasPagesOfItsOwn(document))
        return Measure(document);
    // Margins are settled before the device's width and height are read below, since the printable
    // size can depend on them.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    // The copy print makes: its parent is the document, which loads its pictures.
    const std::unique_ptr<QTextDocument> copy(document.clone(&document));
    copy->documentLayout()->setPaintDevice(&device);
    const int dpi = DocumentDpi();
    // Two centimetres in dots, cut to a whole number: at 96 dpi 75.59 becomes 75.
    const int horizontal = int((2 / 2.54) * dpi);
    const int vertical = int((2 / 2.54) * dpi);
    QTextFrameFormat format = copy->rootFrame()->frameFormat();
    format.setLeftMargin(horizontal);
    format.setRightMargin(horizontal);
    format.setTopMargin(vertical);
    format.setBottomMargin(vertical);
    copy->rootFrame()->setFrameFormat(format);
    copy->setPageSize(QSizeF(device.width(), device.height()));
    return Measure(*copy);
}

// Makes the paragraph start a sheet; a paragraph in a table moves its whole table.
void BreakBefore(QTextDocument& document, int blockNumber, QTextFormat::PageBreakFlags flags) {
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    // The policy is replaced, not merged, so calling this again with the earlier flags undoes a
    // break.
    if (QTextTable* table = cursor.currentTable()) {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(flags);
        table->setFormat(format);
        return;
    }
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(flags);
    cursor.setBlockFormat(format);
}

} // namespace

LastLinesOnPaper LayOutOnPaper(QTextDocument& document, QPagedPaintDevice& device) {
    return MeasureOnPaper(document, device).paper;
}

void KeepTheLastLineWithTheOneBefore(QTextDocument& document, QPagedPaintDevice& device) {
    const Measured before = MeasureOnPaper(document, device);
    if (before.lines.size() < 2 || before.paper.lastLine == before.paper.previousLine)
        return;
    // The back entry is the line before the last; when one paragraph holds both lines, this is the
    // last line's own paragraph.
    const int moved = before.lines.back().block;
    const QTextBlock block = document.findBlockByNumber(moved);
    QTextCursor cursor(block);
    // Read from the same place BreakBefore writes to, the table or the paragraph, so that the
    // restore below is exact.
    const QTextFormat::PageBreakFlags kept = cursor.currentTable()
                                                 ? cursor.currentTable()->format().pageBreakPolicy()
                                                 : block.blockFormat().pageBreakPolicy();
    // Added to the existing flags, so a break already asked for after the paragraph survives.
    BreakBefore(document, moved, kept | QTextFormat::PageBreak_AlwaysBefore);
    // A paragraph taller than a sheet cannot go along: then the page stays as it was.
    const LastLinesOnPaper after = MeasureOnPaper(document, device).paper;
    // The break stays only if both lines now share a page and no sheet was added: lines on pages 1
    // and 2 of 3 must end up together with still 3 pages, not 4.
    if (after.lastLine != after.previousLine || after.pages > before.paper.pages)
        BreakBefore(document, moved, kept);
}

void PutOnWhite(QTextDocument& document) {
    ClearFrameBackgrounds(document.rootFrame());
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Moving without KeepAnchor drops the selection left by the previous paragraph's last
        // fragment; otherwise setBlockFormat would apply to that selection.
        cursor.setPosition(block.position());
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.clearBackground();
        cursor.setBlockFormat(blockFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            if (!charFormat.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            // Only the background leaves this copy of the fragment's format, so setCharFormat,
            // which replaces the whole format, keeps the font and text colour.
            charFormat.clearBackground();
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat);
        }
    }
}

} // namespace solvarin
