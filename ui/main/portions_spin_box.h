#pragma once
// The portions box: a spin box that reports every change of its shown text.

#include <QLineEdit>
#include <QSpinBox>

namespace solvarin {

// Emits textEdited once for every change of the shown text: the arrows, each keystroke (also
// of numbers the box would not take as a value, such as 0) and values set by the program.
class PortionsSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // A box with the QSpinBox defaults.
    explicit PortionsSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {
        // Typing reaches the editor first; values set by the program update the editor with
        // its signals blocked and are announced by the box itself.
        connect(lineEdit(), &QLineEdit::textChanged, this, &PortionsSpinBox::ReportText);
        connect(this, &QSpinBox::textChanged, this, &PortionsSpinBox::ReportText);
        shown_ = lineEdit()->text();
    }

    // The text as shown.
    QString shownText() const { return lineEdit()->text(); }

signals:
    // The shown text changed.
    void textEdited(const QString& text);

private:
    void ReportText() {
        const QString text = lineEdit()->text();
        if (text == shown_)
            return;
        shown_ = text;
        emit textEdited(text);
    }

    QString shown_;
};

} // namespace solvarin
