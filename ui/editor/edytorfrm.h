#pragma once
// The recipe editor: every field of a recipe, the ingredient table with the quantity read as it
// is typed, and the checks before the recipe is handed over to be saved.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/database/own_recipes.h"
#include "core/database/recipe_form.h"
#include "core/model/collection.h"

namespace Ui {
class EdytorFrm;
}

class QTableWidgetItem;

// What an editor is opened with.
struct EdytorSetup {
    // The collection the recipe will belong to: its dictionaries, categories, cuisines and
    // ratings fill the pick lists; its titles are checked against.
    const solvarin::TKolekcja* kolekcja = nullptr;
    // The position of the recipe being edited, or TWlasne::kNone for a new one.
    std::size_t edited = solvarin::TWlasne::kNone;
    // The fields shown at opening (a recipe, a copy, an imported draft).
    solvarin::TPrzepis draft;
    // Table rows shown marked, for the cook to look at first.
    std::vector<int> markedRows;
    // The four forms of new words given before the editor opened (an import's unknown names),
    // counted as given in the editor and saved with the recipe where its lines use them.
    solvarin::NewWords words;
    // The window caption.
    QString caption;
    // Saves the checked recipe with the new words; throws (with the reason) when it cannot.
    std::function<void(const solvarin::TPrzepis&, const solvarin::NewWords&)> save;
    // Shows an error box with the text.
    std::function<void(const QString&)> showError;
    // Runs a dialog modally; its result (the windows' desktop, so tests can answer it).
    std::function<int(QDialog&)> runDialog;
    // Asks the question over the editor; whether the cook said yes.
    std::function<bool(QWidget&, const QString&)> ask;
};

// Invariant: the table has four columns (quantity, unit, name, remark); `opened_` is Form() at
// opening; `words_` holds the four forms the cook gave for new words in this editor, offered again
// if the save is tried again.
class TEdytorFrm : public QDialog {
    Q_OBJECT
public:
    // Fills every field from setup.draft.
    explicit TEdytorFrm(EdytorSetup setup, QWidget* parent = nullptr);
    ~TEdytorFrm() override;

    // The fields as typed.
    solvarin::RecipeForm Form() const;
    // The problem line under the fields (empty when none).
    QString Message() const;

    // "Zapisz": the checks, the four forms of each new word, then the save; the editor closes
    // only when the recipe was saved.
    void PrzyciskiSave();
    // A new empty row below the current one, the cursor in its quantity cell.
    void DodajWierszClick();
    // The current row removed.
    void UsunWierszClick();
    // The current row moved one place up or down.
    void WGoreClick();
    void WDolClick();
    // Adds the category typed or picked in the box (once).
    void DodajKategorieClick();
    // Removes the chosen category.
    void UsunKategorieClick();

    // Esc, "Anuluj" and the frame's close: closes at once when nothing was changed, else only
    // once the cook agrees to lose the changes.
    void reject() override;

protected:
    // Insert, Ctrl+Delete and Ctrl+Up/Down in the table; Enter in the category box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFields(const solvarin::TPrzepis& draft);
    void AddRow(int at, const solvarin::RecipeFormLine& line);
    void MoveRow(int from, int to);
    void CheckQuantityCell(QTableWidgetItem* item);
    void ShowProblem(const solvarin::FormProblem& problem);
    void ClearProblem();
    bool AskForms(const solvarin::MissingWord& word, const solvarin::TPrzepis& recipe);
    QStringList Names(bool units) const;

    std::unique_ptr<Ui::EdytorFrm> ui_;
    EdytorSetup setup_;
    solvarin::NewWords words_;
    // The fields as shown at opening, to tell whether anything was typed since.
    solvarin::RecipeForm opened_;
    // The field of the problem the line shows from the last save, if any.
    std::optional<solvarin::FormField> shownProblem_;
};
