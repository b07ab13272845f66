#pragma once
// The imported recipe before the editor: each ingredient line as read beside the page's text,
// marked where it needs a look, the introduction and the steps apart, and the page's picture.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/exchange/recipe_draft.h"
#include "core/model/collection.h"

class QLabel;
class QTableWidget;

namespace solvarin {

// Read-only; "Dalej" accepts (the editor follows), "Anuluj" and Esc reject.
class ImportReviewDialog : public QDialog {
    Q_OBJECT
public:
    // The table's columns, in order.
    enum Column { Original, Amount, Unit, Ingredient, Remark, Mark, Columns };

    // `pictureNote` says what became of the page's picture (empty: the page names none); a
    // thumbnail is shown when `draft.pictureBytes` decode. `dicts` tells which lines were read in
    // full (LineDoubts).
    ImportReviewDialog(const RecipeDraft& draft, const TKolekcja& dicts, const QString& pictureNote,
                       QWidget* parent = nullptr);

    // The lines' table, the legend and the picture's note, for a look from outside.
    QTableWidget& Lines() const;
    QString Legend() const;
    QString PictureNote() const;
    // Whether a thumbnail of the picture is shown.
    bool ShowsThumbnail() const;

private:
    void FillLines(const RecipeDraft& draft, const TKolekcja& dicts);
    QWidget* MakeLegend();
    QWidget* MakeTexts(const RecipeDraft& draft);
    QWidget* MakePicture(const RecipeDraft& draft, const QString& note);

    QTableWidget* lines_ = nullptr;
    QStringList legendTexts_;
    QLabel* pictureNote_ = nullptr;
    QLabel* thumbnail_ = nullptr;
};

} // namespace solvarin
