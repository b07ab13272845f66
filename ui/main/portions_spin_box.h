#pragma once
// The portions box: a spin box that reports every change of its shown text.

#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <functional>

namespace solvarin {

// Emits textEdited once for every change of the shown text: the arrows, each keystroke (also
// of numbers the box would not take as a value, such as 0 or 1500) and values set by the
// program. While the cook types, any whole number is taken as typed; leaving the box (Tab, a
// click elsewhere, Enter) settles the text through the settle function.
class PortionsSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // The text shown once editing ends, for the text typed.
    using Settle = std::function<QString(const QString& typed)>;

    // A box with the QSpinBox defaults.
    explicit PortionsSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {
        // Typing reaches the editor first; values set by the program update the editor with
        // its signals blocked and are announced by the box itself.
        connect(lineEdit(), &QLineEdit::textChanged, this, &PortionsSpinBox::ReportText);
        connect(this, &QSpinBox::textChanged, this, &PortionsSpinBox::ReportText);
        // Settling on the value the box already held changes the text without a signal.
        connect(this, &QAbstractSpinBox::editingFinished, this, &PortionsSpinBox::ReportText);
        shown_ = lineEdit()->text();
    }

    // Installs the rule that settles the text when editing ends.
    void SetSettle(Settle settle) { settle_ = std::move(settle); }

    // The text as shown.
    QString shownText() const { return lineEdit()->text(); }
    // Puts a mark before the number (empty: none); the changed text is announced.
    void SetMark(const QString& mark) {
        setPrefix(mark);
        ReportText();
    }
    // Shows this text as if typed (announced by textEdited when it differs).
    void SetShownText(const QString& text) { lineEdit()->setText(text); }

signals:
    // The shown text changed.
    void textEdited(const QString& text);

protected:
    // Any sign and digits may stand while typing; only a number within the limits is final.
    QValidator::State validate(QString& input, int& pos) const override {
        const QValidator::State own = QSpinBox::validate(input, pos);
        if (own == QValidator::Acceptable)
            return own;
        static const QRegularExpression kTyped(QStringLiteral("^[+-]?[0-9]{0,20}$"));
        // A mark before the number (the box's prefix) may stand while the cook types after it.
        const QString bare = input.startsWith(prefix()) ? input.mid(prefix().size()) : input;
        return kTyped.match(bare).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }

    void fixup(QString& input) const override {
        if (settle_)
            input = settle_(input);
        else
            QSpinBox::fixup(input);
    }

private:
    void ReportText() {
        const QString text = lineEdit()->text();
        if (text == shown_)
            return;
        shown_ = text;
        emit textEdited(text);
    }

    QString shown_;
    Settle settle_;
};

} // namespace solvarin
