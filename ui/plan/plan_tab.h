#pragma once
// The plan tab: one week of planned recipes by day with their portions (edited in place), the
// way between weeks, its buttons, the days the shopping list is made for, and the list made
// last with its items ticked off.

#include <QDate>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace solvarin {

// Shows what the main window hands it and reports what the cook does; it keeps no plan.
class PlanTab : public QWidget {
    Q_OBJECT
public:
    // One shown entry: its title, its portions, whether no recipe has the title any more, and
    // its day with the meal ("wt. 05-01 obiad").
    struct Row {
        QString title;
        int portions = 1;
        bool gone = false;
        QString day = {};
    };

    // One item of the shopping list: the ingredient's name it is ticked by, the line as shown
    // ("2 1/2 szklanki mleka") and whether it is ticked off.
    struct ShoppingItem {
        QString name;
        QString text;
        bool ticked = false;
    };

    // The list, Usuń, Wyczyść, the days and "Lista zakupów z planu", the shopping list, empty.
    explicit PlanTab(QWidget* parent = nullptr);

    // Replaces the shown entries, keeping the current row where it still exists.
    void SetRows(const std::vector<Row>& rows);
    // The current entry's row, or -1.
    int CurrentRow() const;
    // Makes a row current (and selected).
    void SetCurrentRow(int row);
    // The caption of the shown week ("04-01-2027 – 10-01-2027").
    void SetWeek(const QString& caption);
    // A line under the buttons saying what the last command did; empty hides it.
    void SetNotice(const QString& text);
    // The days the shopping list is to be made for, both included.
    void SetDays(QDate first, QDate last);
    // The width the tab wants to show a title of some twenty letters on a line beside its
    // portions and day.
    int WantedWidth() const;
    // The days chosen, the first never after the last.
    std::pair<QDate, QDate> Days() const;
    // Shows the shopping list `title`: the items to buy, each with its check box, and apart
    // under "Masz w domu" those the cook has at home; no title hides the list.
    void SetShopping(const QString& title, const std::vector<ShoppingItem>& toBuy,
                     const std::vector<ShoppingItem>& atHome);

signals:
    // The portions of a row were edited to a value within the plan's range.
    void portionsEdited(int row, int portions);
    // Usuń (or the Delete key in the list).
    void removeClicked();
    // Wyczyść.
    void clearClicked();
    // "Lista zakupów z planu".
    void shoppingListClicked();
    // A row double-clicked or Enter pressed on it: its recipe wanted.
    void entryOpened(int row);
    // The week before (-1) or after (+1) the shown one was asked for.
    void weekMoved(int weeks);
    // An item of the shopping list was ticked off or its tick taken back (by its name).
    void shoppingTicked(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitDayColumn();

    QTableWidget* ListViewPlan;
    QToolButton* SpeedButtonUsun;
    QToolButton* SpeedButtonWyczysc;
    QPushButton* ButtonLista;
    QToolButton* SpeedButtonWstecz;
    QToolButton* SpeedButtonDalej;
    QLabel* LabelTydzien;
    QLabel* LabelDodano;
    QDateEdit* DateOd;
    QDateEdit* DateDo;
    QLabel* LabelZakupy;
    QTreeWidget* ListaZakupow;
    bool filling_ = false;
};

} // namespace solvarin
