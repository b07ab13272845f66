#pragma once
// "Co ugotuję?": the cook ticks the ingredients at hand, may change the staples and ticks the
// allergens someone in the house cannot eat.

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace solvarin {

// A plain dialog: the main window fills it, runs it and reads it; the ranking is the core's.
class CookDialog : public QDialog {
    Q_OBJECT
public:
    // The filter box, the ticked ingredient list, the staples box, the allergen list, OK and
    // Anuluj.
    explicit CookDialog(QWidget* parent = nullptr);

    // Lists the names in the given order, ticking those in `ticked`; the filter is cleared.
    void SetIngredients(const QStringList& names, const QSet<QString>& ticked);
    // The ticked names in list order, hidden ones included.
    QStringList Ticked() const;
    // The staples box's text.
    void SetStaples(const QString& text);
    QString Staples() const;

    // Lists the allergens someone in the house cannot eat, ticking those whose bit is set in
    // `avoided` (the first name is bit 0).
    void SetAllergens(const QStringList& names, unsigned avoided);
    // The ticked allergens' bits.
    unsigned Avoided() const;

    // Hides the names that do not contain the filter's text (letter case ignored).
    void Edit1Change(const QString& text);

protected:
    // Down in the filter box goes on into the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Focuses the list at its current name, or at the first shown one when the filter hides
    // the current; false when the filter shows none.
    bool MoveIntoList();

    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QLineEdit* Edit2;
    QListWidget* ListBox2;
};

} // namespace solvarin
