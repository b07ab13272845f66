// Kitchen amounts and scaling by what is on hand: the switch, the dialog and the page's menu.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextTable>

#include "ui/common/cp1250_text.h"
#include "ui/main/have_dialog.h"
#include "ui/main/main_settings.h"
#include "ui/main/mainform.h"
#include "ui_mainform.h"

#include "core/kitchen/have_scaling.h"
#include "core/render/ingredient_cells.h"
#include "core/render/page_rules.h"
#include "core/text/system_reason.h"
#include "core/text/text.h"

using namespace solvarin;

namespace {

// The box shows whole numbers: the nearest to the chosen portions, within its limits.
int NearestBoxValue(const TIlosc& portions) {
    // Both limits are tested before the cast, so a huge amount never reaches the int conversion.
    // 2.5 gives 3, 0.25 gives 1 and 1200 gives 1000.
    const double v = portions.ToFloat();
    return v >= 1000.0 ? 1000 : v <= 1.0 ? 1 : static_cast<int>(v + 0.5);
}

} // namespace

void Tmainform::CreateKitchenControls() {
    // Read before the controls are built, since the box and the menu item both take their first
    // state from it.
    kitchen_ = settings_->ReadKitchenAmounts();

    CheckBox1 = new QCheckBox(QStringLiteral("&Miary kuchenne"), ui_->Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Ilo\u015Bci w miarach, kt\u00F3re da si\u0119 "
                                         "odmierzy\u0107: \u0142y\u017Ceczki zamiast u\u0142amk"
                                         "\u00F3w szklanki, 35 dag zamiast 7/20 kg"));
    CheckBox1->setChecked(kitchen_);
    // Beside the portions box, before the gap that pushes the comment button to the right.
    ui_->Panel2Layout->insertWidget(ui_->Panel2Layout->indexOf(ui_->SpinEdit1) + 1, CheckBox1);
    setTabOrder(ui_->SpinEdit1, CheckBox1);

    Miarykuchenne1 = new QAction(QStringLiteral("&Miary kuchenne"), this);
    Miarykuchenne1->setObjectName(QStringLiteral("Miarykuchenne1"));
    Miarykuchenne1->setCheckable(true);
    Miarykuchenne1->setChecked(kitchen_);
    Przeliczwedlugskladnika1 =
        new QAction(QStringLiteral("P&rzelicz wed\u0142ug sk\u0142adnika..."), this);
    Przeliczwedlugskladnika1->setObjectName(QStringLiteral("Przeliczwedlugskladnika1"));
    ui_->Przepis1->addSeparator();
    ui_->Przepis1->addAction(Miarykuchenne1);
    ui_->Przepis1->addAction(Przeliczwedlugskladnika1);

    // Both signals come from the user's action and not from setChecked, so the slot can set the
    // two controls to match without calling itself again.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tmainform::CheckBox1Click);
    connect(Miarykuchenne1, &QAction::triggered, this, &Tmainform::CheckBox1Click);
    connect(Przeliczwedlugskladnika1, &QAction::triggered, this,
            &Tmainform::Przeliczwedlugskladnika1Click);
    // Without this policy the view would show its own menu and the signal connected next would not
    // be sent.
    ui_->WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->WebBrowser1, &QWidget::customContextMenuRequested, this,
            &Tmainform::WebBrowser1ContextPopup);
}

PageOptions Tmainform::PageOptionsFor(const TPrzepis& recipe) const {
    PageOptions options;
    options.measures = OutputMeasures();
    // The note belongs to one recipe, recognised by its address in the collection. Another
    // recipe's page gets no note, and whatever moves the recipes in memory has to renew or drop
    // this pointer.
    if (scaledBy_ && scaledBy_->recipe == &recipe)
        options.scaledByNote = scaledBy_->note;
    return options;
}

// The page, the dialog's amounts, the shopping list and the mail all ask here, so they agree on
// the measures.
Measures Tmainform::OutputMeasures() const {
    return kitchen_ ? Measures::Kitchen : Measures::AsWritten;
}

void Tmainform::CheckBox1Click(bool on) {
    Guarded([this, on] {
        // Set before the page is rendered, because PageOptionsFor reads it through OutputMeasures.
        kitchen_ = on;
        CheckBox1->setChecked(on);
        Miarykuchenne1->setChecked(on);
        settings_->WriteKitchenAmounts(on);
        // Only the recipe page is rendered again, not a notebook entry in the view.
        const bool pageShown = ui_->WebBrowser1->IsShowing(katalog_.PageFile());
        if (!aktualny_ || !pageShown)
            return;
        QScrollBar* bar = ui_->WebBrowser1->verticalScrollBar();
        // Rendering replaces the page, so the scroll position is taken before and put back after.
        const int at = bar->value();
        RenderRecipe(aktualny_);
        bar->setValue(at);
    });
}

// Called by the dialog with a line of aktualny_->skladniki and the text the cook typed. False
// means that nothing could be scaled: no recipe, a line out of range, or an exception whose text
// has been shown.
bool Tmainform::ScaleByIngredient(std::size_t line, const QString& typed) {
    if (!aktualny_ || line >= aktualny_->skladniki.size())
        return false;
    try {
        const TSkladnik& chosen = aktualny_->skladniki[line];
        // Parsed before anything is changed: when this throws, the recipe and the earlier note
        // stay as they were.
        const HaveAmount have = ParseHaveAmount(ToCp1250(typed), chosen, kolekcja_);
        ScaleByHave(*aktualny_, line, have);
        scaledBy_ = ScaledBy{aktualny_, ScaledByNote(chosen, have, kolekcja_)};
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(solvarin::FailureText(e)));
        return false;
    }
    // A zero docelowa means that no other number of portions was chosen, so the recipe's own
    // number counts.
    const TIlosc& portions = aktualny_->docelowa.IsZero() ? aktualny_->porcje : aktualny_->docelowa;
    // setValue sends its change signal at once, while the flag is up, which lets a handler tell
    // this change from the cook's. The box may hold a rounded number, such as 3 for 2.5 portions,
    // that must not be taken for the cook's choice.
    settingPortionsBox_ = true;
    ui_->SpinEdit1->setValue(NearestBoxValue(portions));
    settingPortionsBox_ = false;
    // The cook stays where the ingredient was picked.
    QScrollBar* bar = ui_->WebBrowser1->verticalScrollBar();
    const int at = bar->value();
    Guarded([this] { RenderRecipe(aktualny_); });
    bar->setValue(at);
    return true;
}

void Tmainform::OpenHaveDialog(std::optional<std::size_t> line) {
    if (!aktualny_)
        return;
    const TIlosc factor = ScalingFactor(*aktualny_);
    std::vector<HaveDialog::Choice> choices;
    for (std::size_t i = 0; i < aktualny_->skladniki.size(); ++i) {
        const TSkladnik& s = aktualny_->skladniki[i];
        if (s.ilosc.IsZero())
            continue;
        // The same factor and measures as on the page, so the cook sees the amounts already shown
        // there.
        const IngredientCells cells = LineCells(s, factor, kolekcja_, OutputMeasures());
        QString amount = FromCp1250(cells.quantity);
        if (!cells.unit.empty())
            amount += u' ' + FromCp1250(cells.unit);
        choices.push_back({i, FromCp1250(s.nazwa) + QStringLiteral(" (") + amount + u')'});
    }
    // Has to come before the dialog is built: the argument of value_or is evaluated even when a
    // line was given, and front() on an empty vector is undefined.
    if (choices.empty() || aktualny_->porcje.IsZero()) {
        ShowError(QStringLiteral("Tego przepisu nie da si\u0119 przeliczy\u0107 wed\u0142ug "
                                 "sk\u0142adnika: nie podaje liczby porcji albo ilo\u015Bci "
                                 "sk\u0142adnik\u00F3w"));
        return;
    }
    auto* dialog = new HaveDialog(
        choices, line.value_or(choices.front().line),
        [this](std::size_t i, const QString& typed) { return ScaleByIngredient(i, typed); }, this);
    // open() returns at once, so the dialog outlives this method and deletes itself when closed.
    // While it is open, CooksFilesChanged puts off rereading the recipes, which keeps the line
    // numbers in the choices valid.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void Tmainform::Przeliczwedlugskladnika1Click() {
    OpenHaveDialog(std::nullopt);
}

void Tmainform::WebBrowser1ContextPopup(const QPoint& pos) {
    // The caller owns the standard menu; the pointer deletes it, with the actions added below, on
    // leaving.
    std::unique_ptr<QMenu> menu(ui_->WebBrowser1->createStandardContextMenu(pos));
    std::optional<std::size_t> line;
    // A row of the ingredient table: the table with one row per line whose name cell reads
    // as the page wrote that line's name.
    const QTextCursor cursor = ui_->WebBrowser1->cursorForPosition(pos);
    if (QTextTable* table = cursor.currentTable(); table && aktualny_) {
        const int row = table->cellAt(cursor).row();
        const std::size_t rows = aktualny_->skladniki.size();
        // Other tables on the page can be under the mouse too. The row count must equal the number
        // of ingredient lines before the row may serve as an index, and three columns are needed
        // because column 2 is read below.
        if (row >= 0 && static_cast<std::size_t>(table->rows()) == rows && table->columns() >= 3) {
            const auto at = static_cast<std::size_t>(row);
            // Built with the current factor and measures, as for the dialog's list, so that the
            // name can be compared with the cell's text.
            const IngredientCells cells = LineCells(
                aktualny_->skladniki[at], ScalingFactor(*aktualny_), kolekcja_, OutputMeasures());
            QTextCursor name = table->cellAt(row, 2).firstCursorPosition();
            // Moving the position while keeping the anchor selects the whole cell, from its first
            // to its last cursor position.
            name.setPosition(table->cellAt(row, 2).lastCursorPosition().position(),
                             QTextCursor::KeepAnchor);
            // A line without an amount is not accepted, since OpenHaveDialog does not offer it as
            // a choice. The line then stays empty and the dialog starts at its first choice.
            if (name.selectedText() == FromCp1250(cells.name) &&
                !aktualny_->skladniki[at].ilosc.IsZero())
                line = at;
        }
    }
    menu->addSeparator();
    QAction* scale =
        menu->addAction(line ? QStringLiteral("P&rzelicz wed\u0142ug tego sk\u0142adnika...")
                             : QStringLiteral("P&rzelicz wed\u0142ug sk\u0142adnika..."));
    scale->setEnabled(aktualny_ != nullptr);
    // exec returns the chosen action, or null when the menu is dismissed; the standard entries do
    // their work themselves. The position is relative to the viewport, hence the mapping.
    if (menu->exec(ui_->WebBrowser1->viewport()->mapToGlobal(pos)) == scale)
        OpenHaveDialog(line);
}
