#include "core/render/shopping_list.h"

#include "core/notebook/file_names.h"
#include "core/render/page_limit.h"
#include "core/render/page_rules.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// " składniki" in Windows-1250 (ł is B3).
constexpr std::string_view kListSuffix = " sk\xB3"
                                         "adniki";

} // namespace

std::string ShoppingListPage(std::string_view templ, const TPrzepis& recipe, const TIlosc& factor,
                             const TKolekcja& dicts, Measures measures) {
    // A title holding "{skladniki}" repeats the table: the page's limit holds here too.
    const std::string titled = ReplaceWithinPageLimit(templ, "{title}", recipe.tytul);
    return ReplaceWithinPageLimit(titled, "{skladniki}",
                                  IngredientTable(recipe, factor, dicts, measures));
}

void StoreShoppingList(const ProgramFolder& folder, const TPrzepis& recipe, const TIlosc& factor,
                       const TKolekcja& dicts, Measures measures) {
    const std::string page =
        ShoppingListPage(ReadTextFile(folder.ShoppingTemplate()), recipe, factor, dicts, measures);
    // The title alone must name a file: ". składniki" would be a legal name, but a title that
    // is no file name never names a notebook entry.
    WriteTextFile(folder.NotesDir() / RequireNotebookEntryName(recipe.tytul, kListSuffix), page);
}

} // namespace solvarin
