#include "ui/main/paper_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <memory>

namespace solvarin {

namespace {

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

// The last paragraph with any text, or an invalid block.
QTextBlock LastWithText(QTextBlock block) {
    while (block.isValid() && block.text().trimmed().isEmpty())
        block = block.previous();
    return block;
}

} // namespace

void PutOnWhite(QTextDocument& document) {
    ClearFrameBackgrounds(document.rootFrame());
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.clearBackground();
        cursor.setBlockFormat(blockFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            if (!charFormat.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            charFormat.clearBackground();
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat);
        }
    }
}

void LayOutOnPaper(QTextDocument& document, QPaintDevice& paper) {
    document.documentLayout()->setPaintDevice(&paper);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(2 / 2.54 * paper.logicalDpiY());
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(QSizeF(paper.width(), paper.height()));
}

void KeepLastLineWithWhatComesBefore(QTextDocument& document, QPaintDevice& paper) {
    // Measured on a copy laid out as the print will lay it out.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    LayOutOnPaper(*copy, paper);
    const QTextBlock last = LastWithText(copy->lastBlock());
    const QTextBlock before = last.isValid() ? LastWithText(last.previous()) : QTextBlock();
    if (!before.isValid())
        return;
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    const qreal height = copy->pageSize().height();
    const QRectF lastRect = layout->blockBoundingRect(last);
    const QRectF beforeRect = layout->blockBoundingRect(before);
    const auto pageOf = [height](qreal y) { return static_cast<int>(std::floor(y / height)); };
    // The paragraph before starts on an earlier page: the last one stands alone on its own
    // (a paragraph before long enough to reach over is refused below).
    if (pageOf(beforeRect.top()) == pageOf(lastRect.top()))
        return;
    // A paragraph that fills much of a page would leave the sheet before nearly empty.
    if (beforeRect.height() > height / 3)
        return;
    const QTextBlock own = document.findBlockByNumber(before.blockNumber());
    QTextBlockFormat format = own.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(own).setBlockFormat(format);
}

} // namespace solvarin
