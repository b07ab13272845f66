/*
 * Builds the dialog, fills its two check lists and one text box from plain values, and turns the
 * ticks back into such values. The caller sets ingredients, staples and allergens, runs the dialog
 * and then reads them back. The widgets are the only store: nothing is copied on OK, and Cancel
 * restores nothing, so the caller must go by the dialog's result. The filter box only hides rows
 * of the ingredient list, and Down in it is caught by the event filter to move the focus into that
 * list.
 */
#include "ui/plan/cook_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/window_geometry.h"

namespace solvarin {

CookDialog::CookDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Cookfrm"));
    setWindowTitle(QStringLiteral("Co ugotuj\u0119?"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("pocz\u0105tek lub fragment nazwy"));
    Edit1->setClearButtonEnabled(true);
    // The ampersand letter works only through the buddy, which takes the focus on Alt and that
    // letter. The labels and buttons here use F, Z, P, B, O and A; a new one needs another letter,
    // or the key becomes ambiguous.
    auto* filterLabel = new QLabel(QStringLiteral("&Filtr:"), this);
    filterLabel->setBuddy(Edit1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto* listLabel = new QLabel(
        QStringLiteral("&Zaznacz sk\u0142adniki, kt\u00F3re masz pod r\u0119k\u0105:"), this);
    listLabel->setBuddy(ListBox1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* staplesLabel =
        new QLabel(QStringLiteral("&Pomijane, bo zawsze s\u0105 w kuchni (po przecinku):"), this);
    staplesLabel->setBuddy(Edit2);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setToolTip(QStringLiteral("Przepisy z zaznaczonym alergenem s\u0105 pomijane, a "
                                        "tak\u017Ce te ze sk\u0142adnikiem spoza tabeli "
                                        "warto\u015Bci od\u017Cywczych"));
    auto* allergensLabel = new QLabel(
        QStringLiteral("&Bez alergen\u00F3w, kt\u00F3rych kto\u015B w domu nie je:"), this);
    allergensLabel->setBuddy(ListBox2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("P&oka\u017C przepisy"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(Edit1, 1);
    layout->addLayout(filterRow);
    // The only row with a stretch, so spare height goes to the ingredients.
    layout->addWidget(ListBox1, 1);
    layout->addWidget(staplesLabel);
    layout->addWidget(Edit2);
    layout->addWidget(allergensLabel);
    layout->addWidget(ListBox2);
    layout->addWidget(buttons);
    resize(420, 640);
    // Lower screens (a laptop at scale 2) would hide the buttons; the list of names shrinks.
    FitOnScreen(*this, parent ? parent->screen() : nullptr,
                parent ? FrameMargins(*parent->window()) : QMargins());

    // textChanged also fires when code changes the text, so the clear in SetIngredients runs the
    // filter too.
    connect(Edit1, &QLineEdit::textChanged, this, &CookDialog::Edit1Change);
    // From here on the box's key presses pass through eventFilter before the box sees them.
    Edit1->installEventFilter(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Space ticks the current name, as in any list of check boxes; the filter stays first.
    setTabOrder(Edit1, ListBox1);
    setTabOrder(ListBox1, Edit2);
    setTabOrder(Edit2, ListBox2);
}

// Bit i stands for the name at position i: with avoided = 5 (binary 101) names 0 and 2 are ticked.
void CookDialog::SetAllergens(const QStringList& names, unsigned avoided) {
    ListBox2->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names[i], ListBox2);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The range test must come first, as shifting a 32-bit value by 32 or more is undefined;
        // names from position 32 on are listed unticked.
        const bool ticked = i < 32 && ((avoided >> i) & 1u) != 0;
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    if (ListBox2->count() > 0)
        ListBox2->setCurrentRow(0);
}

// The reverse of SetAllergens: rows 0 and 2 ticked give 1 + 4 = 5. Only positions count, so the
// bits mean something only against the same order of names. Ticks from row 32 on are left out.
unsigned CookDialog::Avoided() const {
    unsigned bits = 0;
    for (int i = 0; i < ListBox2->count() && i < 32; ++i)
        if (ListBox2->item(i)->checkState() == Qt::Checked)
            bits |= 1u << i;
    return bits;
}

void CookDialog::SetIngredients(const QStringList& names, const QSet<QString>& ticked) {
    // New rows start out shown, so a filter text left standing would no longer match what the list
    // shows.
    Edit1->clear();
    ListBox1->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, ListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Setting a state, even unchecked, is what makes the box appear; the flag alone shows
        // none. Names are compared exactly, letter case included, and a ticked name missing from
        // the list is dropped.
        item->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

// The item's text serves as the ingredient's name, so a row must show the bare name and nothing
// more.
QStringList CookDialog::Ticked() const {
    QStringList ticked;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->checkState() == Qt::Checked)
            ticked.push_back(ListBox1->item(i)->text());
    return ticked;
}

void CookDialog::SetStaples(const QString& text) {
    Edit2->setText(text);
}

QString CookDialog::Staples() const {
    return Edit2->text();
}

// Blanks around the text are ignored, and a blank filter shows every row. "mak" keeps "Makaron",
// but "maka" does not find "mąka", since only letter case is levelled. Hiding a row leaves its
// tick alone.
void CookDialog::Edit1Change(const QString& text) {
    const QString wanted = text.trimmed();
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* item = ListBox1->item(i);
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

bool CookDialog::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the casts, which are valid for key events only. Down with Shift,
    // Ctrl or Alt stays with the box, and so does a plain Down when the filter leaves no row to go
    // to.
    if (watched == Edit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        return MoveIntoList();
    return QDialog::eventFilter(watched, event);
}

bool CookDialog::MoveIntoList() {
    QListWidgetItem* current = ListBox1->currentItem();
    if (current == nullptr || current->isHidden()) {
        // Null doubles as the loop's "not found yet" mark: with rows 0 and 1 hidden, the search
        // stops at row 2.
        current = nullptr;
        for (int i = 0; i < ListBox1->count() && current == nullptr; ++i)
            if (!ListBox1->item(i)->isHidden())
                current = ListBox1->item(i);
        if (current == nullptr)
            return false;
        ListBox1->setCurrentItem(current);
    }
    ListBox1->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace solvarin
