// What the window does when another program changed the cook's files: it shows what is there
// now and keeps the cook's place (the category, the recipe, an open dialog).

#include <QApplication>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>

#include "core/database/own_recipes.h"
#include "core/plan/list_change.h"
#include "core/plan/plan_rules.h"
#include "core/search/category_list.h"
#include "ui/main/category_list_model.h"
#include "ui/main/cooks_files_watcher.h"
#include "ui/main/mainform.h"
#include "ui/main/mainform_extras.h"
#include "ui/main/mainform_plan.h"
#include "ui/main/recipe_list_model.h"
#include "ui/search/search_command.h"
#include "ui_mainform.h"

using namespace solvarin;

namespace {

// A while after the dialog that kept the change waiting may have closed.
constexpr int kRetryMs = 300;

// A recipe by what survives a new reading of the own part: the delivered ones keep their
// positions, an own one is found again by its title.
struct Place {
    std::size_t position = 0;
    std::string ownTitle; // empty for a delivered recipe
};

Place PlaceOf(const TKolekcja& k, std::size_t position) {
    return k.IsOwnRecipe(position) ? Place{position, k.przepisy[position].tytul}
                                   : Place{position, {}};
}

std::optional<std::size_t> Find(const TKolekcja& k, const Place& place) {
    if (place.ownTitle.empty())
        return place.position < k.FirstOwnRecipe() ? std::optional(place.position) : std::nullopt;
    for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i)
        if (k.przepisy[i].tytul == place.ownTitle)
            return i;
    return std::nullopt;
}

int SelectedRow(const QAbstractItemView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace

void Tmainform::WatchCooksFiles() {
    auto* watcher = new CooksFilesWatcher({katalog_.OwnRecipesFile(), katalog_.PlanFile(),
                                           katalog_.FavouritesFile(), katalog_.PantryFile(),
                                           katalog_.StaplesFile()},
                                          this);
    connect(watcher, &CooksFilesWatcher::Changed, this, &Tmainform::CooksFilesChanged);
}

void Tmainform::CooksFilesChanged() {
    // An open dialog (the editor above all) may refer to recipes by position: the change is
    // shown once it is closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kRetryMs, this, &Tmainform::CooksFilesChanged);
        return;
    }
    Guarded([this] {
        ShowOwnRecipesAsSaved();
        ShowListsAsSaved();
    });
}

void Tmainform::ShowOwnRecipesAsSaved() {
    const auto positionOf = [this](const TPrzepis* r) {
        return static_cast<std::size_t>(r - kolekcja_.przepisy.data());
    };
    const std::optional<Place> shown =
        aktualny_ ? std::optional(PlaceOf(kolekcja_, positionOf(aktualny_))) : std::nullopt;
    const std::optional<TPrzepis> shownBefore =
        aktualny_ ? std::optional(*aktualny_) : std::nullopt;
    const std::optional<Place> scaled =
        scaledBy_ ? std::optional(PlaceOf(kolekcja_, positionOf(scaledBy_->recipe))) : std::nullopt;
    std::vector<Place> rows;
    for (int row = 0; row < recipes_->rowCount(); ++row)
        rows.push_back(PlaceOf(kolekcja_, recipes_->Position(row)));
    const int categoryRow = SelectedRow(ui_->ListView1);
    const std::optional<CategoryEntry> category =
        categoryRow >= 0 ? std::optional(categories_->Entry(categoryRow)) : std::nullopt;

    if (!RereadOwnRecipes(kolekcja_, katalog_))
        return;
    extras_->search->CollectionChanged();
    constexpr std::size_t kGone = TWlasne::kNone;
    const std::size_t shownNow = shown ? Find(kolekcja_, *shown).value_or(kGone) : kGone;
    aktualny_ = shownNow != kGone ? &kolekcja_.przepisy[shownNow] : nullptr;
    if (scaledBy_) {
        const std::optional<std::size_t> at = Find(kolekcja_, *scaled);
        if (at && aktualny_ == &kolekcja_.przepisy[*at])
            scaledBy_->recipe = aktualny_;
        else
            scaledBy_.reset();
    }

    // The lists as they were, with what the file holds now; nothing shown is chosen anew.
    const QSignalBlocker quietCategories(ui_->ListView1->selectionModel());
    const QSignalBlocker quietRecipes(ui_->ListView2->selectionModel());
    BuildCategoryList();
    int again = -1;
    for (int row = 0; category && row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).caption == category->caption &&
            categories_->Entry(row).picture == category->picture)
            again = row;
    if (again >= 0) {
        ui_->ListView1->setCurrentIndex(categories_->index(again, 0));
        FillRecipeList(category->picture);
    } else {
        std::vector<std::size_t> positions;
        for (const Place& place : rows)
            if (const std::optional<std::size_t> at = Find(kolekcja_, place))
                positions.push_back(*at);
        recipes_->Reset(kolekcja_, positions);
    }
    const int row = shownNow != kGone ? recipes_->RowOf(shownNow) : -1;
    if (row >= 0) {
        ui_->ListView2->setCurrentIndex(recipes_->index(row, 0));
        ui_->ListView2->scrollTo(recipes_->index(row, 0));
    }
    ui_->ListView2->viewport()->update();
    if (!shownBefore)
        return;
    if (!aktualny_) {
        // Removed by the other program: its page and comment box go, as after a removal here.
        ui_->komentarz->clear();
        SetCommentWidth(0);
        ShowRenderedPage(std::string(), false);
        DisableOutputCommands();
        return;
    }
    if (shown->ownTitle.empty())
        return;
    DatabaseContent before, now;
    before.przepisy.push_back(*shownBefore);
    now.przepisy.push_back(*aktualny_);
    if (WriteDatabase(before) != WriteDatabase(now))
        RenderRecipe(aktualny_); // the same recipe: the cook's portions and place stay
}

void Tmainform::ShowListsAsSaved() {
    PlanPart& p = *plan_;
    bool changed = false;
    const auto reread = [&](const std::filesystem::path& file, auto& seen, auto& list, auto load) {
        if (StampOf(file) == seen.seen)
            return;
        try {
            list = load(file, seen);
            changed = true;
        } catch (const Error&) {
            // Another writer left something unreadable: what is shown stays, and the next
            // save says why it cannot be written.
        }
    };
    if (p.planWritable)
        reread(katalog_.PlanFile(), p.planSeen, p.plan,
               [](const std::filesystem::path& f, PlanVersion& s) { return LoadPlan(f, s); });
    const auto names = [](const std::filesystem::path& f, NamesVersion& s) {
        return LoadNameList(f, s);
    };
    reread(katalog_.FavouritesFile(), p.favouritesSeen, p.favourites, names);
    reread(katalog_.PantryFile(), p.pantrySeen, p.pantry, names);
    reread(katalog_.StaplesFile(), p.staplesSeen, p.staples, names);
    if (!changed)
        return;
    ShowPlan();
    UpdatePlanCommands();
    const int row = SelectedRow(ui_->ListView1);
    if (row >= 0 && categories_->Entry(row).picture == kFavouritesPicture) {
        const QSignalBlocker quiet(ui_->ListView2->selectionModel());
        FillRecipeList(kFavouritesPicture);
        const int shownRow =
            aktualny_
                ? recipes_->RowOf(static_cast<std::size_t>(aktualny_ - kolekcja_.przepisy.data()))
                : -1;
        if (shownRow >= 0)
            ui_->ListView2->setCurrentIndex(recipes_->index(shownRow, 0));
    }
}

void Tmainform::ChangeOwnRecipes(const std::function<void()>& change) {
    // A refused save gives the collection its earlier own part back, perhaps elsewhere in
    // memory: what is shown is found again at its position, which is as before.
    const auto positionOf = [this](const TPrzepis* r) {
        return r ? static_cast<std::size_t>(r - kolekcja_.przepisy.data()) : TWlasne::kNone;
    };
    const std::size_t shown = positionOf(aktualny_);
    const std::size_t scaled = scaledBy_ ? positionOf(scaledBy_->recipe) : TWlasne::kNone;
    try {
        change();
    } catch (...) {
        aktualny_ = shown != TWlasne::kNone ? &kolekcja_.przepisy[shown] : nullptr;
        if (scaledBy_ && scaled != TWlasne::kNone)
            scaledBy_->recipe = &kolekcja_.przepisy[scaled];
        throw;
    }
}
