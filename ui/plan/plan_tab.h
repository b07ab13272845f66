#pragma once
// The plan tab: one week of planned recipes by day with their portions (edited in place), the
// way between weeks, and its buttons.

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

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

    // The list, Usuń, Wyczyść and "Lista zakupów z planu", empty.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* ListViewPlan;
    QToolButton* SpeedButtonUsun;
    QToolButton* SpeedButtonWyczysc;
    QPushButton* ButtonLista;
    QToolButton* SpeedButtonWstecz;
    QToolButton* SpeedButtonDalej;
    QLabel* LabelTydzien;
    QLabel* LabelDodano;
    bool filling_ = false;
};

} // namespace solvarin
