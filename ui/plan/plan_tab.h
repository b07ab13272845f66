#pragma once
// The plan tab: the planned recipes with their portions (edited in place), and its buttons.

#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace solvarin {

// Shows what the main window hands it and reports what the cook does; it keeps no plan.
class PlanTab : public QWidget {
    Q_OBJECT
public:
    // One shown entry: its title, its portions and whether no recipe has the title any more.
    struct Row {
        QString title;
        int portions = 1;
        bool gone = false;
    };

    // The list, Usuń, Wyczyść and "Lista zakupów z planu", empty.
    explicit PlanTab(QWidget* parent = nullptr);

    // Replaces the shown entries, keeping the current row where it still exists.
    void SetRows(const std::vector<Row>& rows);
    // The current entry's row, or -1.
    int CurrentRow() const;
    // Makes a row current (and selected).
    void SetCurrentRow(int row);

signals:
    // The portions of a row were edited to a value within the plan's range.
    void portionsEdited(int row, int portions);
    // Usuń (or the Delete key in the list).
    void removeClicked();
    // Wyczyść.
    void clearClicked();
    // "Lista zakupów z planu".
    void shoppingListClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* ListViewPlan;
    QToolButton* SpeedButtonUsun;
    QToolButton* SpeedButtonWyczysc;
    QPushButton* ButtonLista;
    bool filling_ = false;
};

} // namespace solvarin
