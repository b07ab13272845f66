#include "ui/main/grid_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace solvarin {

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // A tree view that shows the focus across all columns takes the flag off the cells.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool current = view && view->hasFocus() && view->currentIndex().row() == index.row() &&
                         view->currentIndex().parent() == index.parent();
    painter->save();
    if (grid_) {
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    if (current) {
        // Dark on the light rows and on the selection alike.
        QPen pen(option.palette.color(QPalette::Active, QPalette::WindowText), 2);
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

} // namespace solvarin
