#pragma once
// The portions box: a spin box that reports every change of its text, typing included.

#include <QLineEdit>
#include <QSpinBox>

namespace solvarin {

// Emits textEdited for every change of the shown text: the arrows, each keystroke (also of
// numbers the box would refuse as a value, such as 0) and values set by the program.
class PortionsSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // A box with the QSpinBox defaults.
    explicit PortionsSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {
        connect(lineEdit(), &QLineEdit::textChanged, this, &PortionsSpinBox::textEdited);
    }

    // The text as shown.
    QString shownText() const { return lineEdit()->text(); }

signals:
    // The shown text changed.
    void textEdited(const QString& text);
};

} // namespace solvarin
