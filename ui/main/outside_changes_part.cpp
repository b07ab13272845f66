/*
 * Brings the window up to date when the cook's files change on disk. A change reported by the
 * watcher waits until no modal dialog is open; then the own recipes are read again, the current
 * recipe is found at its new position, and signals tell the other parts what moved, vanished or
 * changed.
 */
#include "ui/main/outside_changes_part.h"

#include <QApplication>
#include <QTimer>

#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "ui/main/cooks_files_watcher.h"
#include "ui/main/current_recipe.h"
#include "ui/main/recipe_moves.h"
#include "ui/main/window_messages.h"

namespace solvarin {

namespace {

// A while after the dialog that kept the change waiting may have closed.
constexpr int kRetryMs = 300;

// Compared as the own file holds them: the window's own marks (portions, search) are no change.
bool SameSaved(const TPrzepis& a, const TPrzepis& b) {
    DatabaseContent one, other;
    one.przepisy.push_back(a);
    other.przepisy.push_back(b);
    one.przepisy.back().docelowa = other.przepisy.back().docelowa = TIlosc{};
    one.przepisy.back().znaleziony = other.przepisy.back().znaleziony = false;
    // Comparing the written form means that a field the writer leaves out cannot count as a
    // change.
    return WriteDatabase(one) == WriteDatabase(other);
}

} // namespace

OutsideChangesPart::OutsideChangesPart(const PartContext& context, QObject* parent)
    : QObject(parent), kolekcja_(context.kolekcja), current_(context.current),
      katalog_(context.katalog), messages_(context.messages) {}

OutsideChangesPart::~OutsideChangesPart() = default;

void OutsideChangesPart::Watch() {
    // A second call keeps the first watcher, so one change is not handled twice.
    if (watcher_)
        return;
    watcher_ = new CooksFilesWatcher({katalog_.OwnRecipesFile(), katalog_.PlanFile(),
                                      katalog_.FavouritesFile(), katalog_.PantryFile(),
                                      katalog_.StaplesFile()},
                                     this);
    connect(watcher_, &CooksFilesWatcher::Changed, this, &OutsideChangesPart::CooksFilesChanged);
}

void OutsideChangesPart::CooksFilesChanged() {
    if (QApplication::activeModalWidget()) {
        // One wait at a time, however many changes come while the dialog is open.
        if (!waiting_) {
            waiting_ = true;
            QTimer::singleShot(kRetryMs, this, [this] {
                // Cleared before the call, so that a dialog still open can start the next wait.
                // With a dialog open for 1000 ms after the first change, the tries come at about
                // 300, 600, 900 and 1200 ms, and the last one reads the files.
                waiting_ = false;
                CooksFilesChanged();
            });
        }
        return;
    }
    messages_.Guarded([this] {
        ShowOwnRecipesAsSaved();
        emit listsMayHaveChanged();
    });
}

void OutsideChangesPart::ShowOwnRecipesAsSaved() {
    // Position, title and content are copied now, because the reread below replaces the recipes
    // they come from.
    const std::optional<std::size_t> shownAt = current_.Position();
    const bool shownOwn = shownAt && kolekcja_.IsOwnRecipe(*shownAt);
    const std::string shownTitle = shownAt ? kolekcja_.przepisy[*shownAt].tytul : std::string();
    const std::optional<TPrzepis> shownBefore =
        shownOwn ? std::optional(kolekcja_.przepisy[*shownAt]) : std::nullopt;
    // Has to be made from the collection before the reread, and Follow called after it, to match
    // old positions with new ones.
    RecipeMoves moves(kolekcja_);
    if (!RereadOwnRecipes(kolekcja_, katalog_))
        return;
    moves.Follow(kolekcja_);
    const std::optional<std::size_t> shown = shownAt ? moves.Now(*shownAt) : std::nullopt;
    // Set before the signals, so that their receivers already find the new position in current_.
    current_.Set(shown);
    emit ownRecipesMoved(moves, shown);
    // In the second branch shown has a value: shownBefore implies shownAt, and a removed recipe
    // was handled above. A delivered recipe has no shownBefore and is not reported as changed.
    if (shownAt && !shown)
        emit shownRecipeRemoved(shownTitle);
    else if (shownBefore && !SameSaved(*shownBefore, kolekcja_.przepisy[*shown]))
        emit shownRecipeChanged();
}

} // namespace solvarin
