#pragma once
// The shopping-list page of a recipe.

#include <string>
#include <string_view>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/ingredient_cells.h"

namespace solvarin {

// `templ` with every "{title}" and "{skladniki}" filled (form A scaled by `factor`, or form B).
// Throws Error, as the recipe page does, when a title repeating "{skladniki}" would grow the
// list past 256 MB.
std::string ShoppingListPage(std::string_view templ, const TPrzepis& recipe, const TIlosc& factor,
                             const TKolekcja& dicts, Measures measures = Measures::AsWritten);

// Reads data/szablon_produkty.html and writes notes/<title> składniki, replacing an earlier list.
// Throws FileError (template, write) or InvalidTitleError (also for a name the list hides).
void StoreShoppingList(const ProgramFolder& folder, const TPrzepis& recipe, const TIlosc& factor,
                       const TKolekcja& dicts, Measures measures = Measures::AsWritten);

} // namespace solvarin
