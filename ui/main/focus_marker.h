#pragma once
// A frame around whatever control of a window holds the keyboard focus.

#include <QPointer>
#include <QWidget>

namespace solvarin {

// Draws a clear frame over the focused control of `window`, on top of its own painting: the
// style's markers are faint or missing on flat buttons, pictures and lists. Follows the focus
// and the control's size; lets every click through.
class FocusMarker : public QWidget {
    Q_OBJECT
public:
    // Watches the focus inside `window`.
    explicit FocusMarker(QWidget* window);

    // The control framed now, or null.
    QWidget* Framed() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFocus(QWidget* old, QWidget* now);
    void Place();

    QWidget* window_;
    QPointer<QWidget> target_;
};

} // namespace solvarin
