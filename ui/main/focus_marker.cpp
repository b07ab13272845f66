/*
 * Moves a transparent child widget onto whichever control of the window gains the focus, and
 * paints a frame on it. Focus that goes to nothing or to another window hides it. Between focus
 * changes, an event filter on the framed control keeps the frame at the control's size and above
 * children added later.
 */
#include "ui/main/focus_marker.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace solvarin {

FocusMarker::FocusMarker(QWidget* window) : QWidget(window), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &FocusMarker::FollowFocus);
}

void FocusMarker::FollowFocus(QWidget*, QWidget* now) {
    if (target_)
        target_->removeEventFilter(this);
    target_ = (now && now != this && now->window() == window_) ? now : nullptr;
    if (!target_) {
        hide();
        return;
    }
    // A child of the control itself paints after it, so nothing covers the frame.
    setParent(target_);
    target_->installEventFilter(this);
    Place();
    // setParent() hides a widget, so it has to be shown again after each move.
    show();
    raise();
}

void FocusMarker::Place() {
    if (target_)
        setGeometry(target_->rect());
}

bool FocusMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && event->type() == QEvent::Resize)
        Place();
    if (watched == target_ && event->type() == QEvent::ChildAdded)
        raise();
    return QWidget::eventFilter(watched, event);
}

void FocusMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen: the 2 pixel stroke then lies wholly inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace solvarin
