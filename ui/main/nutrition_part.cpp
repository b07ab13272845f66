/*
 * Adds a checkable item to the recipe menu that decides whether pages carry the nutrition block,
 * and keeps the table for that block. The stored setting gives the item's first state and
 * LoadTable fills the table; WithNutrition combines both into the options of a page. A click saves
 * the new state and asks for the page again through renderAgain.
 */
#include "ui/main/nutrition_part.h"

#include <QAction>
#include <QMenu>

#include "ui/main/main_settings.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/text/errors.h"

namespace solvarin {

namespace {

// The item after which the switch stands: the other switch of how the page shows.
QAction* ActionAfter(const QMenu& menu, const QString& name) {
    const QList<QAction*> actions = menu.actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == name)
            return actions[i + 1];
    // Null when the named item is missing or last; insertAction then appends the new item to the
    // menu.
    return nullptr;
}

} // namespace

NutritionPart::NutritionPart(const PartContext& context)
    : ui_(context.ui), katalog_(context.katalog), settings_(context.settings),
      messages_(context.messages) {
    on_ = settings_.ReadNutrition();
    Wartosciodzywcze1 =
        new QAction(QStringLiteral("&Warto\u015Bci od\u017Cywcze"), &context.window);
    Wartosciodzywcze1->setObjectName(QStringLiteral("Wartosciodzywcze1"));
    Wartosciodzywcze1->setCheckable(true);
    Wartosciodzywcze1->setChecked(on_);
    Wartosciodzywcze1->setToolTip(
        QStringLiteral("Warto\u015B\u0107 od\u017Cywcza porcji, alergeny i diety na stronie "
                       "przepisu"));
    ui_.Przepis1->insertAction(ActionAfter(*ui_.Przepis1, QStringLiteral("Miarykuchenne1")),
                               Wartosciodzywcze1);
    connect(Wartosciodzywcze1, &QAction::triggered, this, &NutritionPart::Wartosciodzywcze1Click);
}

void NutritionPart::LoadTable() {
    // Emptied first, so that a failed read leaves no table instead of the earlier one.
    table_.reset();
    try {
        table_ = LoadNutritionTable(katalog_.NutritionTable());
    } catch (const Error&) {
        // The page is the point; without its table it shows no block.
    }
}

PageOptions NutritionPart::WithNutrition(PageOptions options) const {
    // With the switch on but no table read, nutrition is false and nutritionTable is null.
    options.nutrition = on_ && table_.has_value();
    options.nutritionTable = Table();
    return options;
}

void NutritionPart::Wartosciodzywcze1Click(bool on) {
    messages_.Guarded([this, on] {
        // Set before the signal, because WithNutrition reads on_. setChecked emits toggled, not
        // triggered, so this slot is not entered again.
        on_ = on;
        Wartosciodzywcze1->setChecked(on);
        settings_.WriteNutrition(on);
        emit renderAgain();
    });
}

} // namespace solvarin
