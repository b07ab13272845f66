/*
 * Builds a small form from the offered lines and hands the answer to a callback without reading
 * the amount itself. The combo box is filled in the order of the stored choices, so a position in
 * the box also finds the recipe line. OK runs the overridden accept(), which lets the callback
 * keep the dialog open; Cancel closes it without calling the callback.
 */
#include "ui/main/have_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace solvarin {

HaveDialog::HaveDialog(const std::vector<Choice>& choices, std::size_t selected, Apply apply,
                       QWidget* parent)
    : QDialog(parent), choices_(choices), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("HaveDialog"));
    setWindowTitle(QStringLiteral("Przelicz wed\u0142ug sk\u0142adnika"));

    // No break inside an amount: "1 1/2" and "140 g" stay on one line.
    auto* hint = new QLabel(QStringLiteral("Wpisz, ile masz jednego ze sk\u0142adnik\u00F3w, "
                                           "np. 140\u00A0g albo 1\u00A01/2\u00A0szklanki. "
                                           "Przepis zostanie przeliczony tak, by zu\u017Cy\u0107 "
                                           "dok\u0142adnie tyle."),
                            this);
    hint->setWordWrap(true);

    lines_ = new QComboBox(this);
    lines_->setObjectName(QStringLiteral("Lines"));
    for (const Choice& c : choices_) {
        lines_->addItem(c.caption);
        if (c.line == selected)
            lines_->setCurrentIndex(lines_->count() - 1);
    }
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("Amount"));
    amount_->setPlaceholderText(QStringLiteral("np. 140 g"));

    auto* form = new QFormLayout;
    auto* linesLabel = new QLabel(QStringLiteral("&Sk\u0142adnik:"), this);
    linesLabel->setBuddy(lines_);
    auto* amountLabel = new QLabel(QStringLiteral("&Mam:"), this);
    amountLabel->setBuddy(amount_);
    form->addRow(linesLabel, lines_);
    form->addRow(amountLabel, amount_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Przelicz"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &HaveDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HaveDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    amount_->setFocus();
}

void HaveDialog::accept() {
    const int at = lines_->currentIndex();
    // An empty box reports -1, which must not reach the index below.
    if (at < 0 || static_cast<std::size_t>(at) >= choices_.size())
        return;
    if (!apply_(choices_[static_cast<std::size_t>(at)].line, amount_->text())) {
        // The reason has been shown; the cook corrects the amount.
        amount_->setFocus();
        // The next key typed replaces the refused text.
        amount_->selectAll();
        return;
    }
    // The base class closes the dialog; by now the callback has done its work.
    QDialog::accept();
}

} // namespace solvarin
