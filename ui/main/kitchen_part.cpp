/*
 * Adds two things to the main window: a switch to kitchen measures, and scaling a recipe by the
 * amount of one ingredient on hand. The switch is one flag, mirrored by a check box and a menu
 * action, saved in the settings and read whenever amounts are written. Scaling runs from a menu
 * through OpenHaveDialog() to the dialog, which calls back ScaleByIngredient(); that changes the
 * current recipe in place and signals the new portions. The note about the last scaling is tied to
 * a recipe position, which FollowMoves() updates or drops.
 */
#include "ui/main/kitchen_part.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTextCursor>
#include <QTextTable>
#include <memory>

#include "ui/common/cp1250_text.h"
#include "ui/main/current_recipe.h"
#include "ui/main/have_dialog.h"
#include "ui/main/main_settings.h"
#include "ui/main/recipe_moves.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/kitchen/have_scaling.h"
#include "core/render/ingredient_cells.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"

namespace solvarin {

KitchenPart::KitchenPart(const PartContext& context)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), settings_(context.settings), messages_(context.messages) {
    // Read first, because the check box and the action both start from it.
    kitchen_ = settings_.ReadKitchenAmounts();

    CheckBox1 = new QCheckBox(QStringLiteral("&Miary kuchenne"), ui_.Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Ilo\u015Bci w miarach, kt\u00F3re da si\u0119 "
                                         "odmierzy\u0107: \u0142y\u017Ceczki zamiast u\u0142amk"
                                         "\u00F3w szklanki, 35 dag zamiast 7/20 kg"));
    CheckBox1->setChecked(kitchen_);
    // Beside the portions box, before the gap that pushes the comment button to the right.
    ui_.Panel2Layout->insertWidget(ui_.Panel2Layout->indexOf(ui_.SpinEdit1) + 1, CheckBox1);
    QWidget::setTabOrder(ui_.SpinEdit1, CheckBox1);

    Miarykuchenne1 = new QAction(QStringLiteral("&Miary kuchenne"), &window_);
    Miarykuchenne1->setObjectName(QStringLiteral("Miarykuchenne1"));
    Miarykuchenne1->setCheckable(true);
    Miarykuchenne1->setChecked(kitchen_);
    Przeliczwedlugskladnika1 =
        new QAction(QStringLiteral("P&rzelicz wed\u0142ug sk\u0142adnika..."), &window_);
    Przeliczwedlugskladnika1->setObjectName(QStringLiteral("Przeliczwedlugskladnika1"));
    ui_.Przepis1->addSeparator();
    ui_.Przepis1->addAction(Miarykuchenne1);
    ui_.Przepis1->addAction(Przeliczwedlugskladnika1);

    // clicked and triggered report the user's own action, not setChecked(), so the shared slot can
    // set both controls without calling itself again.
    connect(CheckBox1, &QCheckBox::clicked, this, &KitchenPart::CheckBox1Click);
    connect(Miarykuchenne1, &QAction::triggered, this, &KitchenPart::CheckBox1Click);
    connect(Przeliczwedlugskladnika1, &QAction::triggered, this,
            &KitchenPart::Przeliczwedlugskladnika1Click);
    // Without this policy the browser does not emit customContextMenuRequested.
    ui_.WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.WebBrowser1, &QWidget::customContextMenuRequested, this,
            &KitchenPart::WebBrowser1ContextPopup);
}

// The note goes just to the recipe scaled last; for another position the options carry the
// measures alone.
PageOptions KitchenPart::PageOptionsFor(std::size_t position) const {
    PageOptions options;
    options.measures = OutputMeasures();
    if (scaledBy_ && scaledBy_->position == position)
        options.scaledByNote = scaledBy_->note;
    return options;
}

Measures KitchenPart::OutputMeasures() const {
    return kitchen_ ? Measures::Kitchen : Measures::AsWritten;
}

void KitchenPart::CheckBox1Click(bool on) {
    messages_.Guarded([this, on] {
        // Set before renderAgain goes out, so that options asked for while rendering already have
        // the new measures.
        kitchen_ = on;
        CheckBox1->setChecked(on);
        Miarykuchenne1->setChecked(on);
        settings_.WriteKitchenAmounts(on);
        if (current_.Get())
            emit renderAgain();
    });
}

// The result decides whether HaveDialog closes: false keeps it open with the typed text.
bool KitchenPart::ScaleByIngredient(std::size_t line, const QString& typed) {
    TPrzepis* recipe = current_.Get();
    if (!recipe || line >= recipe->skladniki.size())
        return false;
    // Set as the last step of the guarded block, so it stays false if an earlier one fails; then
    // no signal is sent.
    bool done = false;
    messages_.Guarded([&] {
        const TSkladnik& chosen = recipe->skladniki[line];
        // Parsed before the recipe is touched, so an amount that fails here leaves it as it was.
        const HaveAmount have = ParseHaveAmount(ToCp1250(typed), chosen, kolekcja_);
        ScaleByHave(*recipe, line, have);
        scaledBy_ = ScaledBy{*current_.Position(), ScaledByNote(chosen, have, kolekcja_)};
        done = true;
    });
    if (!done)
        return false;
    // Without target portions the recipe's own count is reported.
    const TIlosc& portions = recipe->docelowa.IsZero() ? recipe->porcje : recipe->docelowa;
    emit scaled(NearestPortionsBoxNumber(portions), FromCp1250(portions.Written()));
    return true;
}

void KitchenPart::OpenHaveDialog(std::optional<std::size_t> line) {
    const TPrzepis* recipe = current_.Get();
    if (!recipe)
        return;
    // The captions show amounts at the present scale and in the chosen measures, not as first
    // written.
    const TIlosc factor = ScalingFactor(*recipe);
    std::vector<HaveDialog::Choice> choices;
    for (std::size_t i = 0; i < recipe->skladniki.size(); ++i) {
        const TSkladnik& s = recipe->skladniki[i];
        if (s.ilosc.IsZero())
            continue;
        const IngredientCells cells = LineCells(s, factor, kolekcja_, OutputMeasures());
        QString amount = FromCp1250(cells.quantity);
        // Quantity 50 with unit dag reads "(50 dag)"; quantity 3 without a unit reads "(3)", with
        // no stray space.
        if (!cells.unit.empty())
            amount += u' ' + FromCp1250(cells.unit);
        choices.push_back({i, FromCp1250(s.nazwa) + QStringLiteral(" (") + amount + u')'});
    }
    // This return also makes front() below valid, which is evaluated even when a line was given.
    if (choices.empty() || recipe->porcje.IsZero()) {
        messages_.ShowError(QStringLiteral("Tego przepisu nie da si\u0119 przeliczy\u0107 "
                                           "wed\u0142ug sk\u0142adnika: nie podaje liczby porcji "
                                           "albo ilo\u015Bci sk\u0142adnik\u00F3w"));
        return;
    }
    auto* dialog = new HaveDialog(
        choices, line.value_or(choices.front().line),
        [this](std::size_t i, const QString& typed) { return ScaleByIngredient(i, typed); },
        &window_);
    // open() returns at once and the dialog deletes itself on closing. The callback therefore
    // captures this and no locals, and this object must live as long as the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void KitchenPart::Przeliczwedlugskladnika1Click() {
    messages_.Guarded([this] { OpenHaveDialog(std::nullopt); });
}

std::optional<std::size_t> KitchenPart::IngredientRowAt(const QPoint& pos) const {
    // A row of the ingredient table: the table with one row per line whose name cell reads
    // as the page wrote that line's name.
    const TPrzepis* recipe = current_.Get();
    const QTextCursor cursor = ui_.WebBrowser1->cursorForPosition(pos);
    QTextTable* table = cursor.currentTable();
    if (!table || !recipe)
        return std::nullopt;
    const int row = table->cellAt(cursor).row();
    const std::size_t rows = recipe->skladniki.size();
    // Checked before the row is used as an index into the ingredients; the name is read from
    // column 2, hence at least three columns.
    if (row < 0 || static_cast<std::size_t>(table->rows()) != rows || table->columns() < 3)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(row);
    // Worked out with the current scale and measures, to compare with the name on the page.
    const IngredientCells cells =
        LineCells(recipe->skladniki[at], ScalingFactor(*recipe), kolekcja_, OutputMeasures());
    QTextCursor name = table->cellAt(row, 2).firstCursorPosition();
    name.setPosition(table->cellAt(row, 2).lastCursorPosition().position(),
                     QTextCursor::KeepAnchor);
    // The name tells the ingredient table from another with as many rows. A line without an amount
    // is refused too, as the dialog does not offer it.
    if (name.selectedText() != FromCp1250(cells.name) || recipe->skladniki[at].ilosc.IsZero())
        return std::nullopt;
    return at;
}

void KitchenPart::WebBrowser1ContextPopup(const QPoint& pos) {
    messages_.Guarded([&] {
        // The caller owns the standard menu; the pointer frees it, and the added action with it,
        // after exec() returns.
        std::unique_ptr<QMenu> menu(ui_.WebBrowser1->createStandardContextMenu(pos));
        const std::optional<std::size_t> line = IngredientRowAt(pos);
        menu->addSeparator();
        QAction* scale =
            menu->addAction(line ? QStringLiteral("P&rzelicz wed\u0142ug tego sk\u0142adnika...")
                                 : QStringLiteral("P&rzelicz wed\u0142ug sk\u0142adnika..."));
        scale->setEnabled(current_.Get() != nullptr);
        // exec() gives null when the menu is dismissed, which does not equal the action.
        if (menu->exec(ui_.WebBrowser1->viewport()->mapToGlobal(pos)) == scale)
            OpenHaveDialog(line);
    });
}

// Keeps the note only while the scaled recipe is still the one shown. Scaled at 3 and now at 2, it
// stays with position 2 if 2 is shown; if 5 or nothing is shown, or the recipe has no position
// now, it is dropped.
void KitchenPart::FollowMoves(const RecipeMoves& moves, std::optional<std::size_t> shown) {
    if (!scaledBy_)
        return;
    const std::optional<std::size_t> now = moves.Now(scaledBy_->position);
    if (now && now == shown)
        scaledBy_->position = *now;
    else
        scaledBy_.reset();
}

} // namespace solvarin
