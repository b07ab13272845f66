#pragma once
// Placing windows and dividing splitters: the small sums every window would write again.

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSplitter>
#include <QWidget>
#include <numeric>

namespace solvarin {

// Moves window so that its frame is centred on screen's available area; no screen (null and
// no primary screen either) leaves it where it is.
inline void CentreOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame(window.frameGeometry().topLeft(), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// The thickness of the window manager's frame around window (nothing before it is shown).
inline QMargins FrameMargins(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Shrinks window, never below its minimum size, so that it and a frame as thick as `frame`
// fit in screen's available area; no screen (null and no primary screen either) leaves it as
// it is.
inline void FitOnScreen(QWidget& window, const QScreen* screen, const QMargins& frame) {
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint()));
}

// The sum of the splitter's pane sizes (0 before it is laid out).
inline int TotalSize(const QSplitter& splitter) {
    const QList<int> sizes = splitter.sizes();
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

} // namespace solvarin
