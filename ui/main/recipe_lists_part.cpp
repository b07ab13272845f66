/*
 * Drives a category list and a recipe list side by side: choosing a category refills the recipes,
 * and choosing or clicking a recipe is passed on by signals. The link between the two is the
 * category view's selectionChanged, so code that selects a category normally needs no fill of its
 * own. Where the selection signals are blocked, the code fills and repaints by itself. Rows hold
 * positions in the collection, so after the collection changes FollowMoves or ShowAfterChange
 * rebuilds both lists.
 */
#include "ui/main/recipe_lists_part.h"

#include <QRandomGenerator>
#include <QSignalBlocker>

#include "ui/main/category_list_model.h"
#include "ui/main/grid_delegate.h"
#include "ui/main/recipe_list_model.h"
#include "ui/main/recipe_moves.h"
#include "ui/main/window_messages.h"
#include "ui/search/search_command.h"
#include "ui_mainform.h"

#include "core/plan/plan_rules.h"
#include "core/search/category_list.h"

namespace solvarin {

namespace {

int SelectedRow(const QAbstractItemView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Making the row current also selects it, which emits selectionChanged before this returns; for
// the category list the recipes are then already refilled.
void SelectRow(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

} // namespace

RecipeListsPart::RecipeListsPart(const PartContext& context)
    : ui_(context.ui), kolekcja_(context.kolekcja), messages_(context.messages) {
    categories_ = new CategoryListModel(this);
    categories_->SetIcons(QIcon(QStringLiteral(":/images/category.png")),
                          QIcon(QStringLiteral(":/images/lastsearch.png")),
                          QIcon(QStringLiteral(":/images/own-recipes.png")),
                          QIcon(QStringLiteral(":/images/favourites.png")));
    recipes_ = new RecipeListModel(this);
    recipes_->SetIcons(QIcon(QStringLiteral(":/images/recipe.png")),
                       QIcon(QStringLiteral(":/images/own-recipe.png")));
    // The models go in before the selectionChanged connections below, because setModel gives the
    // view a new selection model and connections to the old one would be lost.
    ui_.ListView1->setModel(categories_);
    ui_.ListView2->setModel(recipes_);
    // A refilled list starts at its top: the old scroll position would hide the first
    // recipes of the new one.
    connect(recipes_, &QAbstractItemModel::modelReset, ui_.ListView2,
            &QAbstractItemView::scrollToTop);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui_.ListView1),
                                    static_cast<QAbstractItemView*>(ui_.ListView2)}) {
        // A view does not take ownership of its delegate; the view as parent is what frees it.
        view->setItemDelegate(new GridDelegate(view));
        view->viewport()->setCursor(Qt::PointingHandCursor);
    }
    ui_.ListView1->header()->setStretchLastSection(true);
    // A caption longer than the panel is wide ("[Ostatnie wyszukiwanie]" at 185 pixels) goes
    // on to a second line beside its picture instead of being cut.
    ui_.ListView1->setWordWrap(true);
    ui_.ListView1->setTextElideMode(Qt::ElideNone);
    ui_.ListView2->header()->setStretchLastSection(true);
    connect(ui_.ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecipeListsPart::ListView1Change);
    connect(ui_.ListView2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecipeListsPart::recipeSelectionChanged);
    // A click on the row already selected changes no selection, so clicks are reported separately,
    // and activation adds the keyboard. One double click can reach the slot more than once.
    connect(ui_.ListView2, &QAbstractItemView::clicked, this, &RecipeListsPart::ListView2Clicked);
    connect(ui_.ListView2, &QAbstractItemView::activated, this, &RecipeListsPart::ListView2Clicked);
    search_ = new SearchCommand(&context.window);
}

RecipeListsPart::~RecipeListsPart() = default;

void RecipeListsPart::SetFavourites(std::function<std::vector<std::size_t>()> favourites) {
    favourites_ = std::move(favourites);
}

void RecipeListsPart::SetNutritionTable(std::function<const NutritionTable*()> table) {
    search_->SetNutritionTable(std::move(table));
}

void RecipeListsPart::BuildCategoryList() {
    // The qualified name is needed: this method hides the free function of the same name, and a
    // plain call would look only at the method.
    std::vector<CategoryEntry> entries = solvarin::BuildCategoryList(kolekcja_);
    entries.push_back({std::string(kFavouritesCaption), kFavouritesPicture});
    categories_->Reset(std::move(entries));
}

std::vector<std::string> RecipeListsPart::CategoryCaptions() const {
    std::vector<std::string> captions;
    // Picture 0 marks an ordinary category, one told apart by its caption; the special entries,
    // such as favourites and the last search, carry other numbers and are left out.
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == 0)
            captions.push_back(categories_->Entry(row).caption);
    return captions;
}

void RecipeListsPart::ListView1Change() {
    messages_.Guarded([this] {
        const int row = SelectedRow(ui_.ListView1);
        // An emptied selection gives -1 and leaves the recipes as they are.
        if (row >= 0)
            FillRecipeList(categories_->Entry(row).picture);
    });
}

void RecipeListsPart::ListView2Clicked(const QModelIndex& index) {
    if (index.isValid())
        emit recipeClicked(recipes_->Position(index.row()));
}

void RecipeListsPart::SetTwoVersions(std::function<bool(std::size_t)> twoVersions) {
    recipes_->SetMarked(std::move(twoVersions), QStringLiteral(" \u2014 Dwie wersje"));
}

// The mode is the picture number of a category entry. Mode 0 also needs a caption, taken from the
// selected category row, so that row must be selected before the call; with none selected the list
// is emptied. Other modes ignore the selection.
void RecipeListsPart::FillRecipeList(int mode) {
    if (mode == kFavouritesPicture) {
        recipes_->Reset(kolekcja_, favourites_ ? favourites_() : std::vector<std::size_t>());
        return;
    }
    const int row = SelectedRow(ui_.ListView1);
    if (mode == 0 && row < 0) {
        recipes_->Reset(kolekcja_, {});
        return;
    }
    const std::string caption = mode == 0 ? categories_->Entry(row).caption : std::string();
    recipes_->Reset(kolekcja_, solvarin::FillRecipeList(kolekcja_, mode, caption));
}

void RecipeListsPart::SelectRandomEntries() {
    std::vector<int> categoryRows;
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == 0)
            categoryRows.push_back(row);
    if (categoryRows.empty())
        return;
    QRandomGenerator* random = QRandomGenerator::global();
    SelectRow(ui_.ListView1, categoryRows[random->bounded(int(categoryRows.size()))]);
    // Counted only now, because selecting the category has just refilled the list. bounded(n)
    // gives 0 to n-1, so with 5 recipes a row from 0 to 4, and an empty list has to be skipped.
    const int recipeCount = recipes_->rowCount();
    if (recipeCount > 0)
        SelectRow(ui_.ListView2, random->bounded(recipeCount));
}

std::optional<std::size_t> RecipeListsPart::SelectedRecipe() const {
    const int row = SelectedRow(ui_.ListView2);
    if (row < 0)
        return std::nullopt;
    return recipes_->Position(row);
}

void RecipeListsPart::ReselectQuietly(std::optional<std::size_t> position) {
    // Blocking keeps the reselection from being announced as the cook's choice. The view misses
    // the signals too, hence the explicit repaint at the end.
    const QSignalBlocker quiet(ui_.ListView2->selectionModel());
    ui_.ListView2->clearSelection();
    const int row = position ? recipes_->RowOf(*position) : -1;
    if (row >= 0)
        ui_.ListView2->setCurrentIndex(recipes_->index(row, 0));
    ui_.ListView2->viewport()->update();
}

void RecipeListsPart::ShowRanked(const std::vector<std::size_t>& positions,
                                 const QStringList& notes) {
    recipes_->ResetRanked(kolekcja_, positions, notes);
}

bool RecipeListsPart::RefillFavouritesIfChosen() {
    const int row = SelectedRow(ui_.ListView1);
    if (row < 0 || categories_->Entry(row).picture != kFavouritesPicture)
        return false;
    // The refill drops the selected recipe without a signal; the true result tells the caller so.
    FillRecipeList(kFavouritesPicture);
    return true;
}

// Rebuilds both lists after recipes changed position, keeping the chosen category and the shown
// recipe without announcing a selection. `shown` is looked up in the refilled list, so it must be
// a position in the collection as it is now.
void RecipeListsPart::FollowMoves(const RecipeMoves& moves, std::optional<std::size_t> shown) {
    const int categoryRow = SelectedRow(ui_.ListView1);
    // The entry is copied, and the listed positions are collected, before the rebuild replaces the
    // rows they come from.
    const std::optional<CategoryEntry> category =
        categoryRow >= 0 ? std::optional(categories_->Entry(categoryRow)) : std::nullopt;
    std::vector<std::size_t> listed;
    for (int row = 0; row < recipes_->rowCount(); ++row)
        listed.push_back(recipes_->Position(row));
    search_->CollectionChanged();

    // With signals on, selecting the category would fill the recipes a second time and selecting
    // the recipe would report it as newly chosen.
    const QSignalBlocker quietCategories(ui_.ListView1->selectionModel());
    const QSignalBlocker quietRecipes(ui_.ListView2->selectionModel());
    BuildCategoryList();
    int again = -1;
    // A category is found again by caption and picture, as its row may have shifted: one at row 3
    // is at row 4 once another is inserted above it.
    for (int row = 0; category && row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).caption == category->caption &&
            categories_->Entry(row).picture == category->picture)
            again = row;
    if (again >= 0) {
        ui_.ListView1->setCurrentIndex(categories_->index(again, 0));
        FillRecipeList(category->picture);
    } else {
        // With no category chosen, or the chosen one gone, the same recipes stay listed at their
        // new positions, sorted by title.
        recipes_->Reset(kolekcja_, moves.Now(listed));
    }
    const int row = shown ? recipes_->RowOf(*shown) : -1;
    if (row >= 0) {
        ui_.ListView2->setCurrentIndex(recipes_->index(row, 0));
        ui_.ListView2->scrollTo(recipes_->index(row, 0));
    }
    ui_.ListView1->viewport()->update();
    ui_.ListView2->viewport()->update();
}

// Unlike FollowMoves, leaves signals on: selecting the category fills the recipes through
// ListView1Change, and selecting the recipe is announced. Without a position the cook's own
// recipes are shown and the result is false, as it is when the recipe is not in the list.
bool RecipeListsPart::ShowAfterChange(std::optional<std::size_t> position) {
    search_->CollectionChanged();
    BuildCategoryList();
    // A book recipe is shown among the book's, an own one among the cook's own.
    const int picture =
        position && kolekcja_.IsBookRecipe(*position) ? kBookPicture : kOwnRecipesPicture;
    int ownRow = -1;
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == picture)
            ownRow = row;
    if (ownRow >= 0)
        ui_.ListView1->setCurrentIndex(categories_->index(ownRow, 0));
    else
        recipes_->Reset(kolekcja_, {});
    const int row = position ? recipes_->RowOf(*position) : -1;
    if (row < 0)
        return false;
    const QModelIndex index = recipes_->index(row, 0);
    ui_.ListView2->setCurrentIndex(index);
    ui_.ListView2->scrollTo(index);
    return true;
}

void RecipeListsPart::Search() {
    messages_.Guarded([this] {
        if (!search_->Run(kolekcja_, CategoryCaptions()))
            return;
        // The list shows the hits: the category list says so by the entry it highlights.
        const int lastSearch = categories_->RowOfPicture(kLastSearchPicture);
        // Selecting the row fills the list through ListView1Change. If it is selected already, as
        // on a second search in a row, no signal comes and the hits are filled in directly.
        if (lastSearch >= 0 && lastSearch != SelectedRow(ui_.ListView1))
            SelectRow(ui_.ListView1, lastSearch);
        else
            FillRecipeList(kLastSearchPicture);
        // Checked after either path has filled the list, so the count is that of the new hits.
        if (ui_.ListView2->model()->rowCount() == 0)
            messages_.Show(kNothingFoundText, kNothingFoundCaption, QMessageBox::Information,
                           QMessageBox::Ok);
    });
}

} // namespace solvarin
