// The category list and the recipe list of the main window.

#include <QRandomGenerator>

#include "ui/main/category_list_model.h"
#include "ui/main/mainform.h"
#include "ui/main/recipe_list_model.h"
#include "ui_mainform.h"

#include "core/plan/plan_rules.h"
#include "core/search/category_list.h"

using namespace solvarin;

namespace {

// Gives -1 when nothing is selected; callers must test for it before asking a model for the entry.
int SelectedRow(const QAbstractItemView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SelectRow(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

} // namespace

void Tmainform::BuildCategoryList() {
    // The qualifier is needed: inside the class the plain name would find this method instead of
    // the free function.
    std::vector<CategoryEntry> entries = solvarin::BuildCategoryList(kolekcja_);
    entries.push_back({std::string(kFavouritesCaption), kFavouritesPicture});
    categories_->Reset(std::move(entries));
}

std::vector<std::string> Tmainform::CategoryCaptions() const {
    std::vector<std::string> captions;
    // Picture 0 marks an ordinary category; entries with another picture, such as the favourites,
    // are left out.
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == 0)
            captions.push_back(categories_->Entry(row).caption);
    return captions;
}

void Tmainform::ListView1Change() {
    const int row = SelectedRow(ui_->ListView1);
    // The entry's picture doubles as the mode of FillRecipeList: 0 lists the category's recipes,
    // kFavouritesPicture the favourites.
    if (row >= 0)
        FillRecipeList(categories_->Entry(row).picture);
}

void Tmainform::FillRecipeList(int mode) {
    if (mode == kFavouritesPicture) {
        recipes_->Reset(kolekcja_, FavouriteRecipes());
        return;
    }
    const int row = SelectedRow(ui_->ListView1);
    // Only mode 0 needs a selected category. Without one the list is emptied, and Entry is not
    // asked for row -1.
    if (mode == 0 && row < 0) {
        recipes_->Reset(kolekcja_, {});
        return;
    }
    const std::string caption = mode == 0 ? categories_->Entry(row).caption : std::string();
    recipes_->Reset(kolekcja_, solvarin::FillRecipeList(kolekcja_, mode, caption));
}

void Tmainform::SelectRandomEntries() {
    // Row numbers are collected because entries of another kind may lie between the categories.
    // With categories at rows 0, 2 and 3, a drawn 1 selects row 2.
    std::vector<int> categoryRows;
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == 0)
            categoryRows.push_back(row);
    if (categoryRows.empty())
        return;
    QRandomGenerator* random = QRandomGenerator::global();
    SelectRow(ui_->ListView1, categoryRows[random->bounded(int(categoryRows.size()))]);
    // Counted after the category is selected, so the draw is made from the list as it stands then.
    // bounded(n) yields 0 to n - 1, and an empty list is skipped.
    const int recipeCount = recipes_->rowCount();
    if (recipeCount > 0)
        SelectRow(ui_->ListView2, random->bounded(recipeCount));
}
