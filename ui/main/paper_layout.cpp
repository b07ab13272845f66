#include "ui/main/paper_layout.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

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

} // namespace solvarin
