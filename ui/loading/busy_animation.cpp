/*
 * Draws a sheet of paper flying from one folder to another, over and over while the widget is
 * visible. The timer advances `frame_` and requests a repaint, and paintEvent works out the whole
 * picture from that number and the widget's size.
 */
#include "ui/loading/busy_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace solvarin {

namespace {

constexpr int kFrameMs = 50;

} // namespace

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &BusyAnimation::NextFrame);
}

void BusyAnimation::NextFrame() {
    frame_ = (frame_ + 1) % kFrames;
    update();
}

// Each showing starts with the sheet at the left folder; hideEvent stops the timer, so a hidden
// widget does no work.
void BusyAnimation::showEvent(QShowEvent* event) {
    frame_ = 0;
    timer_.start();
    QWidget::showEvent(event);
}

void BusyAnimation::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void BusyAnimation::PaintFolder(QPainter& painter, const QRect& box) const {
    const QColor body(0xE8, 0xB8, 0x4A);
    painter.setPen(QPen(body.darker(140), 1));
    painter.setBrush(body);
    QPainterPath path;
    path.moveTo(box.left(), box.top() + 6);
    path.lineTo(box.left() + box.width() / 3, box.top() + 6);
    path.lineTo(box.left() + box.width() / 3 + 5, box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    painter.drawPath(path);
}

void BusyAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int folderW = 44;
    const int folderH = 34;
    const int baseY = height() - folderH - 4;
    const QRect from(8, baseY, folderW, folderH);
    const QRect to(width() - folderW - 8, baseY, folderW, folderH);
    PaintFolder(painter, from);
    PaintFolder(painter, to);

    // The sheet travels along an arc from the left folder to the right one.
    const double t = double(frame_) / (kFrames - 1);
    const double x0 = from.center().x();
    const double x1 = to.center().x();
    const double x = x0 + (x1 - x0) * t;
    // A parabola: 0 at both ends and 1 at t = 0.5. With a height of 100, baseY is 62, so the
    // sheet's centre goes from y = 58 up to 6 and back.
    const double arc = 4.0 * t * (1.0 - t);
    const double y = baseY - 4 - arc * (baseY - 10);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(Qt::white);
    painter.save();
    painter.translate(x, y);
    // Tilts from -20 to 20 degrees, level halfway, about the sheet's centre, which translate has
    // made the origin.
    painter.rotate(-20.0 + 40.0 * t);
    painter.drawRect(QRectF(-8, -10, 16, 20));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(-5, -6 + 4 * line), QPointF(5, -6 + 4 * line));
    painter.restore();
}

} // namespace solvarin
