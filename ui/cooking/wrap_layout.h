#pragma once
// A row of widgets that wraps onto further rows when it does not fit its width.

#include <QLayout>
#include <QList>

namespace solvarin {

// Items side by side in their preferred sizes, left to right, starting a new row where the
// next one would pass the right edge. Its least width is its widest item's, so a long row never
// widens the window; its height follows the width it gets.
class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent = nullptr);
    ~WrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures when `place` is false); the height used.
    int Arrange(const QRect& rect, bool place) const;
    int Gap() const;

    QList<QLayoutItem*> items_;
};

} // namespace solvarin
