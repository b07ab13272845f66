#pragma once
// Grid lines under the rows of a list.

#include <QStyledItemDelegate>

namespace solvarin {

// Paints each row as usual, then a thin line along its bottom edge.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The row, then its bottom line.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace solvarin
