#include "core/render/recipe_page.h"

#include <string>

#include "core/model/date_time.h"
#include "core/nutrition/nutrition_label.h"
#include "core/nutrition/portion_nutrition.h"
#include "core/render/page_limit.h"
#include "core/render/page_rules.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// Fills one placeholder: a present value everywhere, a missing one by removing its first row.
// The page is filled in place in the fixed order, so a value holding a later placeholder is
// filled in its turn.
class PageFiller {
public:
    explicit PageFiller(std::string_view templ) : page_(templ) {}

    void Put(std::string_view placeholder, std::string_view value) {
        // Without this test a placeholder the template lacks would still cost a new copy of the
        // whole page.
        if (page_.find(placeholder) == std::string::npos)
            return;
        page_ = ReplaceWithinPageLimit(page_, placeholder, value);
    }
    void PutOrRemove(std::string_view placeholder, bool present, std::string_view value) {
        if (present)
            Put(placeholder, value);
        else
            page_ = RemoveRow(page_, placeholder);
    }
    // Moves the text out, so this has to be the last call on the filler.
    std::string Take() { return std::move(page_); }

private:
    std::string page_;
};

constexpr std::string_view kNutritionPlaceholder = "{wartosci}";

std::string NutritionText(const TPrzepis& recipe, const PageOptions& options) {
    if (!options.nutrition || options.nutritionTable == nullptr)
        return "";
    return NutritionBlock(ComputePortion(recipe, *options.nutritionTable));
}

} // namespace

RenderedPage RenderRecipePage(std::string_view templ, const TPrzepis& recipe,
                              const TKolekcja& dicts, const PageOptions& options) {
    const TIlosc factor = ScalingFactor(recipe);
    const bool hasPortions = !recipe.porcje.IsZero();
    const bool hasChoice = !recipe.docelowa.IsZero();

    PageFiller page(templ);
    page.Put("{title}", recipe.tytul);
    page.PutOrRemove("{autor}", !recipe.autor.empty(), recipe.autor);
    page.PutOrRemove("{data}", recipe.data != 0, recipe.data != 0 ? FormatDate(recipe.data) : "");
    page.PutOrRemove("{czas}", recipe.czas != 0, recipe.czas != 0 ? FormatTime(recipe.czas) : "");
    page.PutOrRemove("{tervina}", !recipe.tervina.empty(), recipe.tervina);
    page.Put("{kategorie}", CategoriesText(recipe));
    page.PutOrRemove("{porcje}", hasPortions, hasPortions ? recipe.porcje.Written() : "");
    page.PutOrRemove("{docelowa}", hasChoice, hasChoice ? recipe.docelowa.Written() : "");
    page.PutOrRemove("{kalorie}", recipe.kalorie != 0, std::to_string(recipe.kalorie) + " kcal");
    page.PutOrRemove("{ocena}", !recipe.ocena.empty(), recipe.ocena);
    page.Put("{skladniki}",
             IngredientTable(recipe, factor, dicts, options.measures) + options.scaledByNote);
    page.Put("{opis}", DescriptionText(DescriptionOf(recipe)));
    // Last, and only for a template that asks for it, so every other page stays byte for byte.
    if (templ.find(kNutritionPlaceholder) != std::string_view::npos)
        page.Put(kNutritionPlaceholder, NutritionText(recipe, options));
    // Only a template that has the photo's place is touched, so older ones stay byte for byte.
    if (templ.find(kPhotoPlaceholder) != std::string_view::npos)
        page.Put(kPhotoPlaceholder, PhotoHtml(options.photo));

    return {page.Take(), hasPortions && !recipe.skladniki.empty()};
}

RenderedPage RenderFromFolder(const ProgramFolder& folder, std::string_view templ,
                              const TPrzepis& recipe, const TKolekcja& dicts,
                              const PageOptions& options) {
    if (!options.nutrition || options.nutritionTable != nullptr ||
        templ.find(kNutritionPlaceholder) == std::string_view::npos)
        return RenderRecipePage(templ, recipe, dicts, options);
    NutritionTable delivered;
    PageOptions withTable = options;
    try {
        delivered = LoadNutritionTable(folder.NutritionTable());
        withTable.nutritionTable = &delivered;
    } catch (const Error&) {
        // The page is the point; without its table it shows no block.
    }
    return RenderRecipePage(templ, recipe, dicts, withTable);
}

RenderedPage RenderToPageFile(const ProgramFolder& folder, const TPrzepis& recipe,
                              const TKolekcja& dicts, const PageOptions& options) {
    const std::string templ = ReadTextFile(folder.PageTemplate());
    RenderedPage page = RenderFromFolder(folder, templ, recipe, dicts, options);
    // The file holds the normalised text; hand back exactly that.
    page.text = NormalizeLines(page.text);
    try {
        WriteFileAtomic(folder.PageFile(), page.text);
    } catch (const FileError& e) {
        throw PageWriteError(e, std::move(page));
    }
    return page;
}

} // namespace solvarin
