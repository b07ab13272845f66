#pragma once
// Placing windows and dividing splitters: the small sums every window would write again.

#include <QGuiApplication>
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

// The sum of the splitter's pane sizes (0 before it is laid out).
inline int TotalSize(const QSplitter& splitter) {
    const QList<int> sizes = splitter.sizes();
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

} // namespace solvarin
