/*
 * Shows one week of the plan as a table, with the range of shopping days and the shopping list
 * below it. Data comes in through the Set methods and the user's actions go out as signals; the
 * tab changes no plan itself, so after a signal the owner is the one to send new rows, a caption
 * or a list. Both the table and the tree report changes made by code just as they report the
 * user's, so filling_ is raised while they are being filled and their handlers then stay silent.
 * Column widths follow from the rows, so WantedWidth is meaningful once SetRows has run.
 */
#include "ui/plan/plan_tab.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/plan/plan_file.h"

namespace solvarin {

namespace {

// These positions must match the order of the header labels set in the constructor.
constexpr int kTitleColumn = 0;
constexpr int kPortionsColumn = 1;
constexpr int kDayColumn = 2;

// The portions are edited in a spin box of the plan's range.
class PortionsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the editor's making is overridden: the base class moves the number in and out through
    // the spin box's value property, under the edit role. The range therefore limits what an edit
    // can store, while SetRows can still show a number outside it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QSpinBox(parent);
        box->setRange(kPlanPortionsMin, kPlanPortionsMax);
        box->setFrame(false);
        return box;
    }
};

// The item's name (what its tick is kept by) is kept in its data.
constexpr int kNameRole = Qt::UserRole;

// A short date box: the panel is narrow and the plan's week caption says the year.
QDateEdit* DateBox(QWidget* parent, const char* name, const QString& tip) {
    auto* box = new QDateEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    box->setCalendarPopup(true);
    box->setToolTip(tip);
    return box;
}

QTreeWidgetItem* Heading(QTreeWidget* tree, const QString& text) {
    auto* item = new QTreeWidgetItem(tree, {text});
    // Enabled only: a heading can be neither selected nor ticked.
    item->setFlags(Qt::ItemIsEnabled);
    QFont font = tree->font();
    font.setBold(true);
    item->setFont(0, font);
    // The constructor has already put the item into the tree; outside a tree there would be no
    // view to expand it in.
    item->setExpanded(true);
    return item;
}

QToolButton* Button(const QString& text, QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    return b;
}

} // namespace

PlanTab::PlanTab(QWidget* parent) : QWidget(parent) {
    ListViewPlan = new QTableWidget(0, 3, this);
    ListViewPlan->setObjectName(QStringLiteral("ListViewPlan"));
    ListViewPlan->setHorizontalHeaderLabels(
        {QStringLiteral("Przepis"), QStringLiteral("Porcji"), QStringLiteral("Dzie\u0144")});
    // The side panel is narrow: titles and the day's meal wrap onto further lines of a row,
    // which grows to hold them, rather than being cut to a few letters.
    ListViewPlan->horizontalHeader()->setSectionResizeMode(kDayColumn, QHeaderView::Fixed);
    ListViewPlan->setWordWrap(true);
    ListViewPlan->setTextElideMode(Qt::ElideNone);
    ListViewPlan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListViewPlan->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListViewPlan->verticalHeader()->hide();
    // The title takes whatever width the other two columns leave: the portions are sized by their
    // contents, the day by FitDayColumn.
    ListViewPlan->horizontalHeader()->setSectionResizeMode(kTitleColumn, QHeaderView::Stretch);
    ListViewPlan->horizontalHeader()->setSectionResizeMode(kPortionsColumn,
                                                           QHeaderView::ResizeToContents);
    ListViewPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPlan->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the entry's recipe; F2 or typing edits its portions.
    ListViewPlan->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // The table does not take ownership of a delegate; the parent given here is what frees it.
    ListViewPlan->setItemDelegateForColumn(kPortionsColumn, new PortionsDelegate(ListViewPlan));
    ListViewPlan->setTabKeyNavigation(false); // Tab leaves the list for the buttons
    // The filter sees Delete and Enter before the table does, which could otherwise take a key
    // press as the start of an edit.
    ListViewPlan->installEventFilter(this);

    SpeedButtonUsun = Button(QStringLiteral("Usu\u0144"), this, "SpeedButtonUsun");
    SpeedButtonUsun->setToolTip(QStringLiteral("Usuwa zaznaczony przepis z planu (Delete)"));
    SpeedButtonWyczysc = Button(QStringLiteral("W&yczy\u015B\u0107"), this, "SpeedButtonWyczysc");
    SpeedButtonWyczysc->setToolTip(QStringLiteral("Usuwa wszystkie przepisy z planu"));
    ButtonLista = new QPushButton(QStringLiteral("L&ista zakup\u00F3w z planu"), this);
    ButtonLista->setObjectName(QStringLiteral("ButtonLista"));
    ButtonLista->setToolTip(
        QStringLiteral("Jedna lista sk\u0142adnik\u00F3w wszystkich "
                       "przepis\u00F3w pokazanego tygodnia planu, zapisana w notesie"));

    SpeedButtonWstecz = Button(QStringLiteral("\u25C0"), this, "SpeedButtonWstecz");
    SpeedButtonWstecz->setToolTip(QStringLiteral("Poprzedni tydzie\u0144"));
    SpeedButtonDalej = Button(QStringLiteral("\u25B6"), this, "SpeedButtonDalej");
    SpeedButtonDalej->setToolTip(QStringLiteral("Nast\u0119pny tydzie\u0144"));
    LabelTydzien = new QLabel(this);
    LabelTydzien->setObjectName(QStringLiteral("LabelTydzien"));
    LabelDodano = new QLabel(this);
    LabelDodano->setObjectName(QStringLiteral("LabelDodano"));
    LabelDodano->setWordWrap(true);
    // Shown by SetNotice once there is a text.
    LabelDodano->hide();

    DateOd = DateBox(this, "DateOd", QStringLiteral("Pierwszy dzień listy zakupów"));
    DateDo = DateBox(this, "DateDo", QStringLiteral("Ostatni dzień listy zakupów"));
    auto* fromLabel = new QLabel(QStringLiteral("Zakupy &od:"), this);
    fromLabel->setBuddy(DateOd);
    auto* toLabel = new QLabel(QStringLiteral("d&o:"), this);
    toLabel->setBuddy(DateDo);
    LabelZakupy = new QLabel(this);
    LabelZakupy->setObjectName(QStringLiteral("LabelZakupy"));
    LabelZakupy->setWordWrap(true);
    ListaZakupow = new QTreeWidget(this);
    ListaZakupow->setObjectName(QStringLiteral("ListaZakupow"));
    ListaZakupow->setHeaderHidden(true);
    // Without expand arrows and with a one-character indent, more of the narrow panel is left for
    // the text.
    ListaZakupow->setRootIsDecorated(false);
    ListaZakupow->setIndentation(ListaZakupow->fontMetrics().averageCharWidth());
    ListaZakupow->setWordWrap(true);
    ListaZakupow->setTextElideMode(Qt::ElideNone);
    ListaZakupow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaZakupow->setToolTip(QStringLiteral("Odhacz, co już kupione (spacja lub kliknięcie)"));
    // Both stay out of the layout until SetShopping brings a title.
    LabelZakupy->hide();
    ListaZakupow->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(SpeedButtonUsun);
    buttons->addWidget(SpeedButtonWyczysc);
    buttons->addStretch(1);
    auto* week = new QHBoxLayout;
    week->setContentsMargins(0, 0, 0, 0);
    week->addWidget(SpeedButtonWstecz);
    week->addWidget(LabelTydzien, 1, Qt::AlignCenter);
    week->addWidget(SpeedButtonDalej);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addLayout(week);
    layout->addWidget(LabelDodano);
    layout->addWidget(ListViewPlan, 1);
    auto* days = new QGridLayout;
    days->setContentsMargins(0, 0, 0, 0);
    days->addWidget(fromLabel, 0, 0);
    days->addWidget(DateOd, 0, 1);
    days->addWidget(toLabel, 1, 0, Qt::AlignRight);
    days->addWidget(DateDo, 1, 1);
    days->setColumnStretch(1, 1);
    layout->addLayout(days);
    layout->addWidget(ButtonLista);
    layout->addWidget(LabelZakupy);
    // The same stretch as the plan table, so the two share the spare height; while this list is
    // hidden the table has it all.
    layout->addWidget(ListaZakupow, 1);

    // Tab follows the layout: the two buttons above the list, then the list, then the list's
    // shopping button.
    setTabOrder(SpeedButtonUsun, SpeedButtonWyczysc);
    // Each call puts its second widget right after its first, so the pairs must run in chain
    // order, each starting where the one before ended.
    setTabOrder(SpeedButtonWyczysc, SpeedButtonWstecz);
    setTabOrder(SpeedButtonWstecz, SpeedButtonDalej);
    setTabOrder(SpeedButtonDalej, ListViewPlan);
    setTabOrder(ListViewPlan, DateOd);
    setTabOrder(DateOd, DateDo);
    setTabOrder(DateDo, ButtonLista);
    setTabOrder(ButtonLista, ListaZakupow);

    connect(SpeedButtonUsun, &QToolButton::clicked, this, &PlanTab::removeClicked);
    connect(SpeedButtonWyczysc, &QToolButton::clicked, this, &PlanTab::clearClicked);
    connect(ButtonLista, &QPushButton::clicked, this, &PlanTab::shoppingListClicked);
    // The signal carries the row's position, which is also its index in the rows last given to
    // SetRows.
    connect(ListViewPlan, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { emit entryOpened(row); });
    // The argument is a step in weeks, -1 back and 1 forward. The tab knows no current week; the
    // new caption and rows have to come from outside.
    connect(SpeedButtonWstecz, &QToolButton::clicked, this, [this] { emit weekMoved(-1); });
    connect(SpeedButtonDalej, &QToolButton::clicked, this, [this] { emit weekMoved(1); });
    // The range stays a range: the other end follows when one passes it.
    connect(DateOd, &QDateEdit::dateChanged, this, [this](QDate first) {
        // With a range from the 4th to the 10th, moving the start to the 12th sets the end to the
        // 12th. That fires the handler below, which finds 12 > 12 false, so the two cannot chase
        // each other.
        if (DateDo->date() < first)
            DateDo->setDate(first);
    });
    connect(DateDo, &QDateEdit::dateChanged, this, [this](QDate last) {
        if (DateOd->date() > last)
            DateOd->setDate(last);
    });
    connect(ListaZakupow, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // itemChanged fires for every kind of change to an item, its name and tooltip included,
        // hence the guard during filling. Afterwards only items with a check box count. Just the
        // name is sent, not whether the tick was set or cleared.
        if (!filling_ && item->flags().testFlag(Qt::ItemIsUserCheckable))
            emit shoppingTicked(item->data(0, kNameRole).toString());
    });
    connect(ListViewPlan, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // SetRows changes texts, fonts, colours and tooltips, and each change fires this signal;
        // without the guard a refresh would be reported as an edit by the user.
        if (filling_ || item->column() != kPortionsColumn)
            return;
        emit portionsEdited(item->row(), item->data(Qt::EditRole).toInt());
    });
    // Keyboard editing reaches the portions: the title column never holds the current cell.
    connect(ListViewPlan, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Row -1 means that no cell is current and must be left so. Setting the cell runs this
        // handler once more, now with the portions column, where the test fails and the recursion
        // ends.
        if (row >= 0 && column != kPortionsColumn)
            ListViewPlan->setCurrentCell(row, kPortionsColumn);
    });
}

// Brings the table in line with the rows: reuses the items there are, makes the lacking ones and
// keeps the selection at its old position as far as that still exists.
void PlanTab::SetRows(const std::vector<Row>& rows) {
    // Read before the row count changes, since dropping rows can move the current cell.
    const int current = CurrentRow();
    filling_ = true;
    // Surplus rows go together with their items, and added rows start with no items at all, which
    // is why each cell is tested for null below.
    ListViewPlan->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        // Items are updated in place: a rebuild may come from inside an edit of one of them.
        QTableWidgetItem* title = ListViewPlan->item(i, kTitleColumn);
        if (title == nullptr) {
            title = new QTableWidgetItem;
            title->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            ListViewPlan->setItem(i, kTitleColumn, title);
        }
        QTableWidgetItem* portions = ListViewPlan->item(i, kPortionsColumn);
        if (portions == nullptr) {
            // Unlike title and day this item keeps its default flags, which include editable; it
            // is the only cell of the row that opens an editor.
            portions = new QTableWidgetItem;
            portions->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ListViewPlan->setItem(i, kPortionsColumn, portions);
        }
        QTableWidgetItem* day = ListViewPlan->item(i, kDayColumn);
        if (day == nullptr) {
            day = new QTableWidgetItem;
            day->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            ListViewPlan->setItem(i, kDayColumn, day);
        }
        day->setText(rows[i].day);
        title->setText(rows[i].title);
        // Stored as a number rather than as text, so the spin box starts from it and the change
        // handler reads it back with toInt.
        portions->setData(Qt::EditRole, rows[i].portions);
        QFont font = ListViewPlan->font();
        // Set on every pass, not only for a missing recipe, because a reused item may still carry
        // the look of the entry it showed before.
        font.setStrikeOut(rows[i].gone);
        title->setFont(font);
        // Only the colour is that of a disabled item; the flags stay, so such an entry can still
        // be selected and removed.
        title->setForeground(ListViewPlan->palette().color(
            rows[i].gone ? QPalette::Disabled : QPalette::Active, QPalette::Text));
        // The whole entry in one line wherever the pointer rests on it.
        const QString whole = rows[i].title + QStringLiteral(" \u2013 ") + rows[i].day +
                              QStringLiteral(", porcje: ") + QString::number(rows[i].portions);
        title->setToolTip(rows[i].gone ? whole + QStringLiteral(". Tego przepisu nie ma ju\u017C "
                                                                "w zbiorze: lista zakup\u00F3w "
                                                                "go pomija.")
                                       : whole);
        day->setToolTip(whole);
        portions->setToolTip(whole);
    }
    filling_ = false;
    // Comes after the loop because it reads the day item of every row.
    FitDayColumn();
    // Keeps the old position within the new rows: row 4 of a list now 3 long becomes min(4, 2) =
    // 2, and -1, no row, becomes 0. An empty list has no valid position and is skipped.
    if (!rows.empty())
        SetCurrentRow(std::min(std::max(current, 0), int(rows.size()) - 1));
    SpeedButtonUsun->setEnabled(!rows.empty());
    SpeedButtonWyczysc->setEnabled(!rows.empty());
    ButtonLista->setEnabled(!rows.empty());
}

int PlanTab::CurrentRow() const {
    return ListViewPlan->currentRow();
}

void PlanTab::SetCurrentRow(int row) {
    // The current cell goes to the portions, so that F2 or typing edits them, while the selection
    // covers the whole row.
    ListViewPlan->setCurrentCell(row, kPortionsColumn);
    ListViewPlan->selectRow(row);
}

void PlanTab::SetWeek(const QString& caption) {
    LabelTydzien->setText(caption);
}

void PlanTab::SetNotice(const QString& text) {
    LabelDodano->setText(text);
    // An empty text hides the label, which then takes no room above the table.
    LabelDodano->setVisible(!text.isEmpty());
}

void PlanTab::FitDayColumn() {
    // As wide as the widest weekday with its date; the meal goes onto the line below.
    const QFontMetrics metrics(ListViewPlan->font());
    // The header's own text is the least width, so the column stays readable with no rows.
    int width = metrics.horizontalAdvance(ListViewPlan->horizontalHeaderItem(kDayColumn)->text());
    for (int r = 0; r < ListViewPlan->rowCount(); ++r) {
        // Cuts the text at its second space: "wtorek 5.01 obiad" is measured as "wtorek 5.01".
        // Every row must already have its day item, as it is used without a null test.
        const QString day =
            ListViewPlan->item(r, kDayColumn)->text().section(QLatin1Char(' '), 0, 1);
        width = std::max(width, metrics.horizontalAdvance(day));
    }
    // Two average characters are added as room around the text.
    ListViewPlan->setColumnWidth(kDayColumn, width + 2 * metrics.averageCharWidth());
    // Heights come after the width, because the width decides where the texts wrap.
    ListViewPlan->resizeRowsToContents();
}

// Adds up the width at which a title has about 20 average characters per line. With 7 pixels a
// character, portions 50, day 90, scroll bar 15 and a frame of 1 on each side, that is 140 + 50 +
// 90 + 15 + 2 = 297.
int PlanTab::WantedWidth() const {
    const QFontMetrics metrics(ListViewPlan->font());
    const int title = 20 * metrics.averageCharWidth();
    // The larger of what the header asks for and what the column has now, so neither the heading
    // nor wider contents are cut.
    const int portions =
        std::max(ListViewPlan->horizontalHeader()->sectionSizeHint(kPortionsColumn),
                 ListViewPlan->columnWidth(kPortionsColumn));
    const int frame = 2 * ListViewPlan->frameWidth() + 2 * layout()->contentsMargins().left();
    // The scroll bar counts even while it is not shown; when it appears, it does not eat into the
    // title.
    return title + portions + ListViewPlan->columnWidth(kDayColumn) +
           ListViewPlan->verticalScrollBar()->sizeHint().width() + frame;
}

void PlanTab::SetDays(QDate first, QDate last) {
    // Keeps the two handlers that push the other end along from running while only one date is
    // new.
    const QSignalBlocker blockFrom(DateOd), blockTo(DateDo);
    DateOd->setDate(first);
    // A last day before the first is raised to it: the 10th and the 4th give the single day 10th
    // to 10th.
    DateDo->setDate(std::max(first, last));
}

// Both days belong to the range, and the first is not after the last, which SetDays and the two
// date handlers see to.
std::pair<QDate, QDate> PlanTab::Days() const {
    return {DateOd->date(), DateDo->date()};
}

// Rebuilds the whole list, so ticks survive only as far as the caller passes them in again.
void PlanTab::SetShopping(const QString& title, const std::vector<ShoppingItem>& toBuy,
                          const std::vector<ShoppingItem>& atHome) {
    // Must be up before any item is made: a new tree item is checkable by default, so storing its
    // name would already pass the handler's flag test and be reported as a tick.
    filling_ = true;
    ListaZakupow->clear();
    const auto add = [this](QTreeWidgetItem* heading, const std::vector<ShoppingItem>& items,
                            bool tickable) {
        for (const ShoppingItem& i : items) {
            auto* item = new QTreeWidgetItem(heading, {i.text});
            // The name is kept apart from the shown text, and it is the name that shoppingTicked
            // sends.
            item->setData(0, kNameRole, i.name);
            item->setToolTip(0, i.text);
            if (tickable) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                // The flag alone draws no box; giving a state does, unchecked included.
                item->setCheckState(0, i.ticked ? Qt::Checked : Qt::Unchecked);
            } else {
                // Takes away the default checkable flag, so these lines have no box and the change
                // handler passes them over.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
        }
    };
    // A heading is made only when there is something to put under it.
    if (!toBuy.empty())
        add(Heading(ListaZakupow, QStringLiteral("Do kupienia")), toBuy, true);
    // What the cook has at home stays in sight, apart, in case the jar is emptier than thought.
    if (!atHome.empty())
        add(Heading(ListaZakupow, QStringLiteral("Masz w domu")), atHome, false);
    filling_ = false;
    LabelZakupy->setText(title);
    // The title decides on its own: when it is empty, the list is hidden too, whatever items were
    // given.
    LabelZakupy->setVisible(!title.isEmpty());
    ListaZakupow->setVisible(!title.isEmpty());
}

bool PlanTab::eventFilter(QObject* watched, QEvent* event) {
    // While a portion is edited the keys go to its editor, so Delete here is the list's own.
    if (watched == ListViewPlan && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            // Sent even when the table is empty and the remove button disabled, so the receiver
            // has to expect that there is no current row.
            emit removeClicked();
            return true;
        }
        // Return and the keypad's Enter open the current entry as a double click does; with no
        // current row the key goes on to the table.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && CurrentRow() >= 0) {
            emit entryOpened(CurrentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace solvarin
