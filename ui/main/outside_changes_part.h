#pragma once
// What the window does when another program (the tool's import, a second window, a
// synchronising program) changed the cook's files: it shows what is there now and keeps the
// cook's place.

#include <QObject>
#include <cstddef>
#include <optional>
#include <string>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "ui/main/part_context.h"

namespace solvarin {

class CooksFilesWatcher;
class RecipeMoves;

// Owns the watcher of the own recipes, the plan, the favourites, the pantry and the staples.
// Reads the own part again itself and keeps the current recipe at its new position; the other
// parts follow through the signals. Waits while a modal dialog is open, since a dialog (the
// editor above all) may hold positions into the collection.
class OutsideChangesPart : public QObject {
    Q_OBJECT
public:
    // Nothing watched until Watch.
    explicit OutsideChangesPart(const PartContext& context, QObject* parent = nullptr);
    ~OutsideChangesPart() override;

    // Starts watching the cook's files (once the collection and the lists are read).
    void Watch();
    // The own part read again when another program saved it since; the signals say what moved.
    void ShowOwnRecipesAsSaved();

signals:
    // The own part was read again: each recipe stands where `moves` says, the current one (if
    // any is left) at `shown`.
    void ownRecipesMoved(const solvarin::RecipeMoves& moves, std::optional<std::size_t> shown);
    // The recipe shown, of this title, was removed by the other program; no recipe is current.
    void shownRecipeRemoved(const std::string& title);
    // The recipe shown was saved with other content by the other program.
    void shownRecipeChanged();
    // One of the cook's files changed: the lists are to be read again where they changed.
    void listsMayHaveChanged();

private:
    void CooksFilesChanged();

    TKolekcja& kolekcja_;
    CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    CooksFilesWatcher* watcher_ = nullptr;
    bool waiting_ = false; // for a modal dialog to close
};

} // namespace solvarin
