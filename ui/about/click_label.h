#pragma once
// A label that reports a click, for the picture areas and texts of the about box.

#include <QLabel>

namespace solvarin {

// Emits clicked() when the left button is pressed and released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    // An empty label.
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    // The label was clicked with the left button.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace solvarin
