#pragma once
// "Do planu": the cook picks the day (with its date) and, when wanted, the meal of a new entry.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;

namespace solvarin {

// A plain dialog: the main window fills it, runs it and reads it; it keeps no plan.
class PlanDayDialog : public QDialog {
    Q_OBJECT
public:
    // The recipe's line, the day list, the meal list ("bez posiłku", śniadanie, obiad,
    // kolacja), OK and Anuluj.
    explicit PlanDayDialog(QWidget* parent = nullptr);

    // The recipe and its portions as the dialog names them ("Racuchy, porcje: 2").
    void SetRecipe(const QString& text);
    // Offers the days ("wtorek 5.01 (dziś)"), `current` chosen; the meal reset to none.
    void SetDays(const QStringList& days, int current);
    // The chosen day's position among those offered.
    int Day() const;
    // The chosen meal: 0 none, 1 śniadanie, 2 obiad, 3 kolacja.
    int Meal() const;

private:
    QLabel* LabelPrzepis;
    QComboBox* ComboDzien;
    QComboBox* ComboPosilek;
};

} // namespace solvarin
