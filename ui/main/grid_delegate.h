#pragma once
// Grid lines under the rows of a list, and a focus frame that can be seen.

#include <QStyledItemDelegate>

namespace solvarin {

// Paints each row as usual, then a thin line along its bottom edge (when `grid`), and a
// clear frame around the current row while its list has the keyboard focus: the style's
// own dotted marker is all but invisible on a selected row.
class GridDelegate : public QStyledItemDelegate {
public:
    // A delegate for `parent`'s rows, with or without the grid line.
    explicit GridDelegate(QObject* parent = nullptr, bool grid = true)
        : QStyledItemDelegate(parent), grid_(grid) {}
    // The row, its bottom line and, with the focus, its frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool grid_;
};

} // namespace solvarin
