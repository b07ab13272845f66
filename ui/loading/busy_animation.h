#pragma once
// A looping busy animation: a sheet of paper flying from one folder to another.

#include <QTimer>
#include <QWidget>

namespace solvarin {

// Plays frames 0..31 over and over while it is shown; stops when hidden.
class BusyAnimation : public QWidget {
    Q_OBJECT
public:
    // The number of frames in one loop.
    static constexpr int kFrames = 32;

    // A stopped animation at frame 0.
    explicit BusyAnimation(QWidget* parent = nullptr);

    // The frame painted next.
    int frame() const { return frame_; }

    // The design size, 272 × 60.
    QSize sizeHint() const override { return {272, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void NextFrame();
    void PaintFolder(QPainter& painter, const QRect& box) const;

    QTimer timer_;
    int frame_ = 0;
};

} // namespace solvarin
