/*
 * Runs the recipe editing dialog: a draft is spread over the widgets, changed by the cook, read
 * back as a RecipeForm, checked and handed to the caller's save function. Form() is the one way
 * back from the widgets; it serves the snapshot in opened_, the unsaved-changes question and
 * saving. Form texts are UTF-8 while dictionary words are Windows-1250, hence the two converters.
 * The message line is shared by the quantity check and by saving, and shownProblem_ records which
 * field it speaks of, if any. Words whose forms the cook supplies gather in words_ until a save
 * succeeds.
 */
#include "ui/editor/edytorfrm.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/search/category_list.h"
#include "core/search/search.h"
#include "core/text/polish_order.h"
#include "core/text/system_reason.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/window_geometry.h"
#include "ui/editor/formyfrm.h"
#include "ui_edytorfrm.h"

using namespace solvarin;

namespace {

// AddRow fills the cells from an array in this same order, so the two must change together.
enum Column { kIlosc = 0, kJednostka = 1, kNazwa = 2, kUwagi = 3 };

// The same colour as in QuantityDelegate's style sheet, so a faulty quantity looks alike while it
// is typed and afterwards.
const QColor kFaultColour(0xf6, 0xc8, 0xc0);
const QColor kMarkedColour(0xfb, 0xe9, 0xa8);

QStringList FromCp1250List(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list)
        out.push_back(FromCp1250(s));
    return out;
}

// The quantity cell's editor says at once whether the text reads.
class QuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The cast relies on the cells holding strings, as AddRow stores them: Qt's default editor
        // for a string is a QLineEdit.
        auto* edit =
            static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        // textEdited comes only from the cook's typing, not from the delegate loading the cell's
        // text. With the editor as context object, the connection ends when the editor is
        // destroyed.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const std::string problem = QuantityProblem(text.toStdString());
            edit->setStyleSheet(problem.empty() ? QString()
                                                : QStringLiteral("background: #f6c8c0;"));
            edit->setToolTip(FromUtf8(problem));
        });
        return edit;
    }
};

// A unit or ingredient cell: pick from the dictionary or type a new word.
class PickDelegate : public QStyledItemDelegate {
public:
    PickDelegate(QStringList items, QObject* parent)
        : QStyledItemDelegate(parent), items_(std::move(items)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        // A new word goes only into the cell, through setModelData; the list offered by the box
        // stays as it was.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items_);
        // Qt's completer in a combo box ignores case by default; here the typed letters must match
        // the start of an entry exactly, so "m" is not completed to a word beginning with "M".
        box->completer()->setCaseSensitivity(Qt::CaseSensitive);
        box->completer()->setFilterMode(Qt::MatchStartsWith);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setEditText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList items_;
};

} // namespace

// words_ is copied from setup_, since the parameter has been moved from by then; setup_ must
// therefore be declared before words_ in the class. The setup's kolekcja, runDialog, save and
// showError are used without a check and must be set, while ask may be empty.
TEdytorFrm::TEdytorFrm(EdytorSetup setup, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::EdytorFrm>()), setup_(std::move(setup)),
      words_(setup_.words) {
    ui_->setupUi(this);
    setWindowTitle(setup_.caption);
    ui_->Przyciski->button(QDialogButtonBox::Save)->setText(QStringLiteral("&Zapisz"));
    ui_->Przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QHeaderView* header = ui_->Skladniki->horizontalHeader();
    header->setSectionResizeMode(kIlosc, QHeaderView::Interactive);
    header->setSectionResizeMode(kUwagi, QHeaderView::Stretch);
    ui_->Skladniki->setColumnWidth(kIlosc, 80);
    ui_->Skladniki->setColumnWidth(kJednostka, 110);
    ui_->Skladniki->setColumnWidth(kNazwa, 200);
    ui_->Skladniki->setItemDelegateForColumn(kIlosc, new QuantityDelegate(this));
    // The lists are taken once, when the dialog opens. Words given later through AskForms do not
    // join them.
    ui_->Skladniki->setItemDelegateForColumn(kJednostka, new PickDelegate(Names(true), this));
    ui_->Skladniki->setItemDelegateForColumn(kNazwa, new PickDelegate(Names(false), this));
    ui_->Skladniki->installEventFilter(this);

    // The lambda is called on the spot and passes on only the entries that carry the category
    // picture, leaving out the list's other entries.
    const SearchLists lists = BuildSearchLists(*setup_.kolekcja, [this] {
        std::vector<std::string> captions;
        for (const CategoryEntry& e : BuildCategoryList(*setup_.kolekcja))
            if (e.picture == kCategoryPicture)
                captions.push_back(e.caption);
        return captions;
    }());
    ui_->Kuchnia->addItems(FromCp1250List(lists.cuisines));
    ui_->Ocena->addItems(FromCp1250List(lists.ratings));
    std::vector<std::string> categories = lists.categories;
    std::sort(categories.begin(), categories.end(), PolishLess);
    ui_->NowaKategoria->addItems(FromCp1250List(categories));
    // Filling an empty combo box selects its first entry, and the add button would then add a
    // category nobody chose. The cuisine and rating boxes need no such step, as FillFields sets
    // their text.
    ui_->NowaKategoria->setCurrentIndex(-1);

    // Save has its own slot because the dialog may close only after saving has worked;
    // PrzyciskiSave calls accept() itself.
    connect(ui_->Przyciski->button(QDialogButtonBox::Save), &QPushButton::clicked, this,
            &TEdytorFrm::PrzyciskiSave);
    connect(ui_->Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->DodajWiersz, &QPushButton::clicked, this, &TEdytorFrm::DodajWierszClick);
    connect(ui_->UsunWiersz, &QPushButton::clicked, this, &TEdytorFrm::UsunWierszClick);
    connect(ui_->WGore, &QPushButton::clicked, this, &TEdytorFrm::WGoreClick);
    connect(ui_->WDol, &QPushButton::clicked, this, &TEdytorFrm::WDolClick);
    connect(ui_->DodajKategorie, &QPushButton::clicked, this, &TEdytorFrm::DodajKategorieClick);
    connect(ui_->UsunKategorie, &QPushButton::clicked, this, &TEdytorFrm::UsunKategorieClick);
    // Enter in the category box adds the category; it must not reach the dialog's Save.
    ui_->NowaKategoria->installEventFilter(this);
    connect(ui_->Skladniki, &QTableWidget::itemChanged, this, &TEdytorFrm::CheckQuantityCell);

    FillFields(setup_.draft);
    for (int row : setup_.markedRows)
        for (int column = 0; column < ui_->Skladniki->columnCount(); ++column)
            if (QTableWidgetItem* item = ui_->Skladniki->item(row, column))
                item->setBackground(kMarkedColour);
    ui_->Tytul->setFocus();
    // The snapshot is read from the widgets, not from the draft, so whatever filling them changes
    // does not count as the cook's edit. The blank row added for a recipe without ingredients, for
    // example, is in both forms that reject() compares.
    opened_ = Form();
    // A netbook's screen is lower than the designed height; the save button must stay in sight.
    FitOnScreen(*this, parent ? parent->screen() : nullptr,
                parent ? FrameMargins(*parent->window()) : QMargins());
}

// Defined here because deleting the Ui object through unique_ptr needs its complete type, which
// ui_edytorfrm.h provides.
TEdytorFrm::~TEdytorFrm() = default;

QStringList TEdytorFrm::Names(bool units) const {
    QStringList names;
    if (units)
        for (const TSlwJednostka& e : setup_.kolekcja->slwJednostki.entries())
            names.push_back(FromCp1250(e.nazwa));
    else
        for (const TSlwSkladnik& e : setup_.kolekcja->slwSkladniki.entries())
            names.push_back(FromCp1250(e.nazwa));
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Meant to run once on empty widgets: categories and ingredient rows are appended without
// clearing, so a second call would double them.
void TEdytorFrm::FillFields(const TPrzepis& draft) {
    const RecipeForm form = FormFromRecipe(draft);
    ui_->Tytul->setText(FromUtf8(form.tytul));
    ui_->Autor->setText(FromUtf8(form.autor));
    ui_->Kuchnia->setEditText(FromUtf8(form.tervina));
    ui_->Porcje->setText(FromUtf8(form.porcje));
    ui_->Czas->setText(FromUtf8(form.czas));
    ui_->Kalorie->setText(FromUtf8(form.kalorie));
    ui_->Ocena->setEditText(FromUtf8(form.ocena));
    for (const std::string& k : form.kategorie)
        ui_->Kategorie->addItem(FromUtf8(k));
    for (const RecipeFormLine& line : form.skladniki)
        AddRow(ui_->Skladniki->rowCount(), line);
    // Leaves a row to type into when the recipe has no ingredients yet.
    if (form.skladniki.empty())
        AddRow(0, {});
    ui_->Opis->setPlainText(FromUtf8(form.opis));
}

RecipeForm TEdytorFrm::Form() const {
    RecipeForm form;
    form.tytul = ui_->Tytul->text().toStdString();
    form.autor = ui_->Autor->text().toStdString();
    form.tervina = ui_->Kuchnia->currentText().toStdString();
    for (int i = 0; i < ui_->Kategorie->count(); ++i)
        form.kategorie.push_back(ui_->Kategorie->item(i)->text().toStdString());
    form.porcje = ui_->Porcje->text().toStdString();
    form.czas = ui_->Czas->text().toStdString();
    form.kalorie = ui_->Kalorie->text().toStdString();
    form.ocena = ui_->Ocena->currentText().toStdString();
    // A cell may have no item at all; it then reads as empty text.
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = ui_->Skladniki->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    // Blank rows go in as well, so the n-th line of the form is the n-th row of the table.
    // ShowProblem depends on this when it uses a problem's row as a table row.
    for (int row = 0; row < ui_->Skladniki->rowCount(); ++row)
        form.skladniki.push_back(
            {cell(row, kIlosc), cell(row, kJednostka), cell(row, kNazwa), cell(row, kUwagi)});
    form.opis = ui_->Opis->toPlainText().toStdString();
    return form;
}

// Esc, the cancel button and the window's close button all end here. An unchanged form closes
// without a question, and so does a changed one when no ask function was given; otherwise only a
// yes closes it. Contents are compared, so a change typed and then undone by hand counts as none.
void TEdytorFrm::reject() {
    if (Form() == opened_ || !setup_.ask ||
        setup_.ask(*this, QStringLiteral("Zamkn\u0105\u0107 edytor bez zapisywania? Wpisane "
                                         "zmiany przepadn\u0105.")))
        QDialog::reject();
}

QString TEdytorFrm::Message() const {
    return ui_->Komunikat->text();
}

void TEdytorFrm::AddRow(int at, const RecipeFormLine& line) {
    QTableWidget* table = ui_->Skladniki;
    // Without the blocker each setItem would emit itemChanged and run the quantity check on a
    // half-filled row. The check is called once by hand at the end instead.
    const QSignalBlocker quiet(table);
    table->insertRow(at);
    const std::string texts[] = {line.ilosc, line.jednostka, line.nazwa, line.uwagi};
    for (int column = 0; column < 4; ++column)
        table->setItem(at, column, new QTableWidgetItem(FromUtf8(texts[column])));
    CheckQuantityCell(table->item(at, kIlosc));
}

void TEdytorFrm::CheckQuantityCell(QTableWidgetItem* item) {
    if (!item || item->column() != kIlosc)
        return;
    const std::string problem = QuantityProblem(item->text().toStdString());
    // Setting the background or the tooltip emits itemChanged, which would call this slot again
    // from within itself.
    const QSignalBlocker quiet(ui_->Skladniki);
    item->setBackground(problem.empty() ? QBrush() : QBrush(kFaultColour));
    item->setToolTip(FromUtf8(problem));
    // The message line now belongs to the quantity check, so adding a category must no longer
    // clear it.
    shownProblem_.reset();
    // Rows are counted from 1 for the cook: a fault in row 0 is reported as "Składnik 1".
    ui_->Komunikat->setText(problem.empty()
                                ? QString()
                                : FromUtf8("Składnik " + std::to_string(item->row() + 1) +
                                           ", ilość: " + problem + "."));
}

void TEdytorFrm::DodajWierszClick() {
    // The new row goes below the current one. With no current row currentRow() is -1, so it goes
    // to the top.
    const int at = ui_->Skladniki->currentRow() + 1;
    AddRow(at, {});
    ui_->Skladniki->setCurrentCell(at, kIlosc);
    ui_->Skladniki->setFocus();
}

void TEdytorFrm::UsunWierszClick() {
    const int row = ui_->Skladniki->currentRow();
    if (row < 0)
        return;
    ui_->Skladniki->removeRow(row);
    // The selection stays at the same place, or moves to the new last row. Removing row 3 of four
    // leaves rows 0 to 2, and min(3, 2) selects row 2.
    if (ui_->Skladniki->rowCount() > 0)
        ui_->Skladniki->setCurrentCell(std::min(row, ui_->Skladniki->rowCount() - 1), kIlosc);
}

// Swaps two rows cell by cell and lets the selection follow the moved one. The range test also
// covers the callers' edge cases: no current row gives from = -1, moving the top row up gives to =
// -1, and moving the last row down gives to = rowCount().
void TEdytorFrm::MoveRow(int from, int to) {
    QTableWidget* table = ui_->Skladniki;
    if (from < 0 || to < 0 || to >= table->rowCount())
        return;
    const int column = std::max(table->currentColumn(), 0);
    const QSignalBlocker quiet(table);
    for (int c = 0; c < table->columnCount(); ++c) {
        // Both items are taken out first, because setItem deletes an item it replaces. Colours and
        // tooltips belong to the items and travel with them, so the quantities need no new check.
        QTableWidgetItem* a = table->takeItem(from, c);
        QTableWidgetItem* b = table->takeItem(to, c);
        table->setItem(from, c, b);
        table->setItem(to, c, a);
    }
    table->setCurrentCell(to, column);
}

void TEdytorFrm::WGoreClick() {
    MoveRow(ui_->Skladniki->currentRow(), ui_->Skladniki->currentRow() - 1);
}

void TEdytorFrm::WDolClick() {
    MoveRow(ui_->Skladniki->currentRow(), ui_->Skladniki->currentRow() + 1);
}

void TEdytorFrm::DodajKategorieClick() {
    // Outer blanks go and inner runs shrink to one space, so "  ciasta   kruche " is compared and
    // stored as "ciasta kruche".
    const QString name = ui_->NowaKategoria->currentText().simplified();
    if (name.isEmpty())
        return;
    // A category already listed, compared with case, is not added again; the typed text then stays
    // in the box.
    for (int i = 0; i < ui_->Kategorie->count(); ++i)
        if (ui_->Kategorie->item(i)->text() == name)
            return;
    ui_->Kategorie->addItem(name);
    ui_->NowaKategoria->setEditText(QString());
    // Only a complaint about the categories is settled by adding one; a message about another
    // field must stay.
    if (shownProblem_ == FormField::Kategorie)
        ClearProblem();
}

void TEdytorFrm::UsunKategorieClick() {
    // takeItem passes ownership to the caller, so the item has to be deleted here. With nothing
    // selected it returns null, and deleting null does nothing.
    delete ui_->Kategorie->takeItem(ui_->Kategorie->currentRow());
}

// Returning true swallows the key, so neither the watched widget nor the dialog acts on it. Delete
// and the arrows are taken only together with Ctrl; alone they keep their usual meaning in the
// table.
bool TEdytorFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->NowaKategoria && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DodajKategorieClick();
            return true;
        }
    }
    if (watched == ui_->Skladniki && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (key->key() == Qt::Key_Insert) {
            DodajWierszClick();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Delete) {
            UsunWierszClick();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Up) {
            WGoreClick();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Down) {
            WDolClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TEdytorFrm::ClearProblem() {
    ui_->Komunikat->clear();
    shownProblem_.reset();
}

void TEdytorFrm::ShowProblem(const FormProblem& problem) {
    ui_->Komunikat->setText(FromUtf8(problem.message));
    // Remembered so that DodajKategorieClick can tell whether this message is its own to clear.
    shownProblem_ = problem.field;
    switch (problem.field) {
    case FormField::Tytul:
        ui_->Tytul->setFocus();
        ui_->Tytul->selectAll();
        break;
    case FormField::Autor:
        ui_->Autor->setFocus();
        break;
    case FormField::Tervina:
        ui_->Kuchnia->setFocus();
        break;
    case FormField::Kategorie:
        ui_->NowaKategoria->setFocus();
        break;
    case FormField::Porcje:
        ui_->Porcje->setFocus();
        break;
    case FormField::Czas:
        ui_->Czas->setFocus();
        break;
    case FormField::Kalorie:
        ui_->Kalorie->setFocus();
        break;
    case FormField::Ocena:
        ui_->Ocena->setFocus();
        break;
    case FormField::Opis:
        ui_->Opis->setFocus();
        break;
    case FormField::Ilosc:
    case FormField::Jednostka:
    case FormField::Nazwa:
    case FormField::Uwagi: {
        const int column = problem.field == FormField::Ilosc       ? kIlosc
                           : problem.field == FormField::Jednostka ? kJednostka
                           : problem.field == FormField::Nazwa     ? kNazwa
                                                                   : kUwagi;
        ui_->Skladniki->setFocus();
        // A negative row means the problem belongs to no single line; the table then gets the
        // focus but its current cell stays.
        if (problem.row >= 0)
            ui_->Skladniki->setCurrentCell(problem.row, column);
        break;
    }
    }
}

// Asks the cook for the forms of one word the dictionaries lack; false means the dialog was not
// accepted. The first ingredient line that uses the word is handed to the dialog with it, or an
// empty line if none does. The answer is kept in words_, which PrzyciskiSave passes to
// CheckRecipeForm at the next attempt.
bool TEdytorFrm::AskForms(const MissingWord& word, const TPrzepis& recipe) {
    TSkladnik line;
    for (const TSkladnik& s : recipe.skladniki)
        if ((word.unit ? s.jednostka : s.nazwa) == word.nazwa) {
            line = s;
            break;
        }
    TFormyFrm dialog(*setup_.kolekcja, line, word.unit, words_, this);
    if (setup_.runDialog(dialog) != QDialog::Accepted)
        return false;
    if (word.unit)
        words_.jednostki.push_back(dialog.Unit());
    else
        words_.skladniki.push_back(dialog.Ingredient());
    return true;
}

// Saves in stages, each of which can stop with the editor still open: first the form's problems,
// then the forms of missing words, then the save itself. The recipe built by the single check at
// the start is the one saved; words added by AskForms do not cause a second check.
void TEdytorFrm::PrzyciskiSave() {
    FormResult result =
        CheckRecipeForm(Form(), *setup_.kolekcja, setup_.edited, words_, setup_.draft);
    if (!result.problems.empty()) {
        // Only the first problem is shown, since there is one message line and one focus; the next
        // appears at the next attempt.
        ShowProblem(result.problems.front());
        return;
    }
    for (const MissingWord& word : result.missing) {
        if (!AskForms(word, result.przepis)) {
            // This message is about a word, not a form field, so adding a category must not clear
            // it. Forms already given for earlier words remain in words_.
            shownProblem_.reset();
            ui_->Komunikat->setText(
                (word.unit ? QStringLiteral("Jednostka") : QStringLiteral("Składnik")) +
                QStringLiteral(" „") + FromCp1250(word.nazwa) +
                QStringLiteral("” potrzebuje czterech form, zanim przepis zostanie zapisany."));
            return;
        }
    }
    ClearProblem();
    // Forms given for a word the cook has since taken out of the table are not kept.
    NewWords used;
    for (const TSkladnik& s : result.przepis.skladniki) {
        for (const TSlwJednostka& e : words_.jednostki)
            if (e.nazwa == s.jednostka)
                used.jednostki.push_back(e);
        for (const TSlwSkladnik& e : words_.skladniki)
            if (e.nazwa == s.nazwa)
                used.skladniki.push_back(e);
    }
    try {
        // The save function reports failure by throwing a std::exception. The return in the
        // handler skips accept(), so the dialog stays open and words_ keeps the forms for another
        // try.
        setup_.save(result.przepis, used);
    } catch (const std::exception& e) {
        // Everything typed stays in the editor.
        setup_.showError(QString::fromUtf8(solvarin::FailureText(e)));
        return;
    }
    accept();
}
