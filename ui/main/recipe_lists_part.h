#pragma once
// The category list, the recipe list and the search that fills it.

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/nutrition_table.h"
#include "ui/main/part_context.h"

class QModelIndex;

namespace solvarin {

class CategoryListModel;
class RecipeListModel;
class RecipeMoves;
class SearchCommand;

// Owns the two lists' models and the search dialog; takes ListView1 and ListView2 from the
// form. Lists positions into the collection, never pointers.
class RecipeListsPart : public QObject {
    Q_OBJECT
public:
    // The lists on the form's views, empty; the search dialog made over `window`.
    explicit RecipeListsPart(const PartContext& context);
    ~RecipeListsPart() override;

    // Where the favourites' positions come from when their entry is chosen.
    void SetFavourites(std::function<std::vector<std::size_t>()> favourites);
    // Where the search finds the nutrition table its allergen and diet choices are judged by.
    void SetNutritionTable(std::function<const NutritionTable*()> table);

    // Rebuilds the category list from the collection, with the favourites entry; nothing
    // selected.
    void BuildCategoryList();
    // Rebuilds the recipe list: mode 0 the selected category's recipes, the favourites'
    // picture the favourites, else the search hits.
    void FillRecipeList(int mode);
    // The category list's captions in shown order, without the last-search entry.
    std::vector<std::string> CategoryCaptions() const;
    // Selects a random category and a random recipe of it; nothing when there is none.
    void SelectRandomEntries();
    // The position of the selected recipe, or nullopt.
    std::optional<std::size_t> SelectedRecipe() const;
    // Makes this recipe's row current again without a change being announced; the other rows
    // are left unselected.
    void ReselectQuietly(std::optional<std::size_t> position);
    // The ranked recipes with their notes in the recipe list.
    void ShowRanked(const std::vector<std::size_t>& positions, const QStringList& notes);
    // The favourites listed again when their entry is the chosen one; whether it is.
    bool RefillFavouritesIfChosen();
    // Which recipes have two versions on disk; their rows say "Dwie wersje".
    void SetTwoVersions(std::function<bool(std::size_t)> twoVersions);
    // After the collection changed: the search forgets its index, the category list is
    // rebuilt with the own recipes (for a book recipe, the book's) chosen, and the recipe at
    // `position` selected; false when it is not listed (nothing is selected then).
    bool ShowAfterChange(std::optional<std::size_t> position);
    // After the own part was read again: the search forgets its index, the chosen category
    // stays chosen with what it holds now (when it is gone, the recipes listed stay, where
    // they are now), and the row of `shown` is current; nothing is announced.
    void FollowMoves(const RecipeMoves& moves, std::optional<std::size_t> shown);
    // "&Szukaj": the search dialog, then its hits listed ("nothing found" said).
    void Search();
    // A category chosen: the recipe list filled with its recipes (or the search hits, or the
    // favourites).
    void ListView1Change();

signals:
    // The selection of the recipe list changed.
    void recipeSelectionChanged();
    // A recipe's row was clicked or activated.
    void recipeClicked(std::size_t position);

private:
    void ListView2Clicked(const QModelIndex& index);

    Ui::mainform& ui_;
    TKolekcja& kolekcja_;
    WindowMessages& messages_;
    CategoryListModel* categories_ = nullptr;
    RecipeListModel* recipes_ = nullptr;
    SearchCommand* search_ = nullptr;
    std::function<std::vector<std::size_t>()> favourites_;
};

} // namespace solvarin
