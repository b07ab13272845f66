/*
 * Asks for a day and a meal for one recipe and hands both back as list positions. The caller sets
 * the recipe's line and the days, runs the dialog and reads the two positions, which mean
 * something only together with the lists offered.
 */
#include "ui/plan/plan_day_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace solvarin {

PlanDayDialog::PlanDayDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Do planu"));
    LabelPrzepis = new QLabel(this);
    LabelPrzepis->setObjectName(QStringLiteral("LabelPrzepis"));
    LabelPrzepis->setWordWrap(true);
    ComboDzien = new QComboBox(this);
    ComboDzien->setObjectName(QStringLiteral("ComboDzien"));
    ComboPosilek = new QComboBox(this);
    ComboPosilek->setObjectName(QStringLiteral("ComboPosilek"));
    // The order is the meaning: Meal returns the position in this list, so an entry put in between
    // would renumber those after it.
    ComboPosilek->addItems({QStringLiteral("bez posi\u0142ku"), QStringLiteral("\u015Bniadanie"),
                            QStringLiteral("obiad"), QStringLiteral("kolacja")});
    auto* form = new QFormLayout;
    auto* dayLabel = new QLabel(QStringLiteral("&Dzie\u0144:"), this);
    // addRow sets a buddy only for a label it makes from a string, so a ready label needs its own.
    dayLabel->setBuddy(ComboDzien);
    auto* mealLabel = new QLabel(QStringLiteral("&Posi\u0142ek:"), this);
    mealLabel->setBuddy(ComboPosilek);
    form->addRow(dayLabel, ComboDzien);
    form->addRow(mealLabel, ComboPosilek);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Dodaj"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelPrzepis);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlanDayDialog::SetRecipe(const QString& text) {
    LabelPrzepis->setText(text);
}

void PlanDayDialog::SetDays(const QStringList& days, int current) {
    ComboDzien->clear();
    ComboDzien->addItems(days);
    ComboDzien->setCurrentIndex(current);
    // A dialog used again would otherwise keep the meal chosen last time.
    ComboPosilek->setCurrentIndex(0);
    ComboDzien->setFocus();
}

int PlanDayDialog::Day() const {
    // -1 when no day is chosen, as with an empty list.
    return ComboDzien->currentIndex();
}

int PlanDayDialog::Meal() const {
    return ComboPosilek->currentIndex();
}

} // namespace solvarin
