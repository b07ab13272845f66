#include "ui/about/click_label.h"

#include <QMouseEvent>

namespace solvarin {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Taking the press keeps it from reaching the widgets beneath.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Releasing outside is how a user takes a click back.
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace solvarin
