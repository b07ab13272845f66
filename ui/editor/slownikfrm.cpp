/*
 * Lists the collection's own words in a table and saves a correction or removal of the chosen one.
 * Fill builds the table and `rows_` together from OwnWords; the two click handlers use `rows_` to
 * turn the current row into the kind and index that CorrectOwnWord and RemoveOwnWord take. After a
 * successful change the table is filled again before WordsChanged goes out, so listeners find the
 * window up to date.
 */
#include "ui/editor/slownikfrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "ui/common/cp1250_text.h"

using namespace solvarin;

namespace {

// These are table column numbers, in the order of the header labels. The four forms must stay
// adjacent: Fill writes to kMlp + f, so f = 3 lands on 2 + 3 = 5, kDlp, and PoprawClick loops from
// kMlp to kDlp.
enum Column { kRodzaj = 0, kSlowo = 1, kMlp = 2, kMlm = 3, kDlm = 4, kDlp = 5 };

// Makes a cell that can be selected but not typed in. The word's cell has to be such a one,
// because PoprawClick reads the name back from it.
QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The collection is read at once by Fill, so `setup.kolekcja` must not be null; it and `folder`
// are plain pointers that must stay valid while the window is in use.
TSlownikFrm::TSlownikFrm(SlownikSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("TSlownikFrm"));
    setWindowTitle(QStringLiteral("S\u0142ownik"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Twoje s\u0142owa i ich formy po liczbach 1, 2, 5 "
                                            "i 1/2. Popraw form\u0119 w tabeli i wybierz "
                                            "\u201EPopraw\u201D albo usu\u0144 s\u0142owo."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // Sorting stays off: a row's number is also its index in `rows_`, and reordering the table
    // alone would make the buttons act on another word.
    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName(QStringLiteral("Slowa"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Rodzaj"), QStringLiteral("S\u0142owo"),
                                       QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("5"), QStringLiteral("1/2")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    layout->addWidget(table_, 1);
    empty_ = new QLabel(
        QStringLiteral("Nie doda\u0142e\u015B jeszcze w\u0142asnych s\u0142\u00F3w."), this);
    empty_->setObjectName(QStringLiteral("BrakSlow"));
    layout->addWidget(empty_);

    auto* buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, so the window stays open after a
    // correction or removal; only the reject role of the closing button reaches reject().
    auto* popraw = buttons->addButton(QStringLiteral("&Popraw"), QDialogButtonBox::ActionRole);
    popraw->setObjectName(QStringLiteral("Popraw"));
    auto* usun = buttons->addButton(QStringLiteral("&Usu\u0144"), QDialogButtonBox::ActionRole);
    usun->setObjectName(QStringLiteral("Usun"));
    auto* zamknij = buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
    zamknij->setObjectName(QStringLiteral("Zamknij"));
    connect(popraw, &QPushButton::clicked, this, &TSlownikFrm::PoprawClick);
    connect(usun, &QPushButton::clicked, this, &TSlownikFrm::UsunClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 420);
    Fill();
}

TSlownikFrm::~TSlownikFrm() = default;

// Rebuilds everything from the collection. With two units and three ingredients, rows 0 and 1 get
// {true, 0} and {true, 1}, and rows 2 to 4 get {false, 0} to {false, 2}: the index starts again at
// 0 for the second kind.
void TSlownikFrm::Fill() {
    const NewWords words = OwnWords(*setup_.kolekcja);
    rows_.clear();
    table_->setRowCount(0);
    const auto add = [this](bool unit, std::size_t index, const TSlwJednostka& e) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(
            row, kRodzaj,
            Fixed(unit ? QStringLiteral("jednostka") : QStringLiteral("sk\u0142adnik")));
        table_->setItem(row, kSlowo, Fixed(FromCp1250(e.nazwa)));
        const std::string* forms[] = {&e.m_lp, &e.m_lm, &e.d_lm, &e.d_lp};
        for (int f = 0; f < 4; ++f)
            table_->setItem(row, kMlp + f, new QTableWidgetItem(FromCp1250(*forms[f])));
        rows_.push_back({unit, index});
    };
    for (std::size_t i = 0; i < words.jednostki.size(); ++i)
        add(true, i, words.jednostki[i]);
    for (std::size_t i = 0; i < words.skladniki.size(); ++i) {
        const TSlwSkladnik& s = words.skladniki[i];
        add(false, i, {s.nazwa, s.m_lp, s.m_lm, s.d_lm, s.d_lp});
    }
    table_->resizeColumnsToContents();
    empty_->setVisible(rows_.empty());
}

void TSlownikFrm::PoprawClick() {
    const int row = table_->currentRow();
    // currentRow() is -1 when no cell is current, as in an empty table.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    // Runs on the text as typed, before cell() converts it, so the message can show the offending
    // character. A missing item counts as empty text and is left to the check for empty forms.
    for (int column = kMlp; column <= kDlp; ++column) {
        const QTableWidgetItem* item = table_->item(row, column);
        const std::string missing =
            FirstNotInCp1250(item ? item->text().toStdString() : std::string());
        if (!missing.empty()) {
            if (setup_.showError)
                setup_.showError(QStringLiteral("Znak \u201E%1\u201D nie mie\u015Bci si\u0119 w "
                                                "stronie kodowej Windows-1250.")
                                     .arg(QString::fromStdString(missing)));
            return;
        }
    }
    const auto cell = [this, row](int column) {
        const QTableWidgetItem* item = table_->item(row, column);
        return FoldWhiteSpace(ToCp1250(item ? item->text() : QString()));
    };
    TSlwJednostka forms{ToCp1250(table_->item(row, kSlowo)->text()), cell(kMlp), cell(kMlm),
                        cell(kDlm), cell(kDlp)};
    // Tested after folding, on the very strings that would be saved.
    for (const std::string* f : {&forms.m_lp, &forms.m_lm, &forms.d_lm, &forms.d_lp})
        if (f->empty()) {
            if (setup_.showError)
                setup_.showError(QStringLiteral("Wpisz wszystkie cztery formy."));
            return;
        }
    try {
        CorrectOwnWord(*setup_.kolekcja, *setup_.folder, rows_[row].unit, rows_[row].index, forms);
    } catch (const Error& e) {
        if (setup_.showError)
            setup_.showError(QString::fromStdString(e.what()));
        // A failed save brings back the collection's forms, so what was typed in the table is
        // dropped.
        Fill();
        return;
    }
    Fill();
    // The rebuild removed all rows and with them the current cell, so the cursor is put back on
    // the same row number.
    table_->setCurrentCell(row, kMlp);
    emit WordsChanged();
}

void TSlownikFrm::UsunClick() {
    const int row = table_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    const QString word = table_->item(row, kSlowo)->text();
    // Without an `ask` callback the word is removed with no question.
    if (setup_.ask &&
        !setup_.ask(*this,
                    QStringLiteral("Usun\u0105\u0107 s\u0142owo \u201E%1\u201D ze "
                                   "s\u0142ownika? Przepisy, kt\u00F3re go u\u017Cywaj\u0105, "
                                   "poka\u017C\u0105 je bez odmiany.")
                        .arg(word)))
        return;
    try {
        RemoveOwnWord(*setup_.kolekcja, *setup_.folder, rows_[row].unit, rows_[row].index);
    } catch (const Error& e) {
        if (setup_.showError)
            setup_.showError(QString::fromStdString(e.what()));
        return;
    }
    // The indexes in `rows_` must be taken afresh after a removal before another button press uses
    // them.
    Fill();
    emit WordsChanged();
}
