#include "render/recipe_page.h"

#include <string>

#include "model/date_time.h"
#include "render/page_rules.h"
#include "text/errors.h"
#include "text/text.h"
#include "text/text_file.h"

namespace solvarin {

namespace {

constexpr std::size_t kMaxPageBytes = std::size_t{256} << 20;

// Fills one placeholder: a present value everywhere, a missing one by removing its first row.
// The page is filled in place in the fixed order, so a value holding a later placeholder is
// filled in its turn.
class PageFiller {
public:
    explicit PageFiller(std::string_view templ) : page_(templ) {}

    void Put(std::string_view placeholder, std::string_view value) {
        if (page_.find(placeholder) == std::string::npos)
            return;
        if (value.size() > placeholder.size())
            RefuseGrowthPastLimit(placeholder, value.size() - placeholder.size());
        page_ = ReplaceAll(page_, placeholder, value);
    }
    void PutOrRemove(std::string_view placeholder, bool present, std::string_view value) {
        if (present)
            Put(placeholder, value);
        else
            page_ = RemoveRow(page_, placeholder);
    }
    std::string Take() { return std::move(page_); }

private:
    // Values may hold later placeholders, so hand-edited fields can multiply the page at every
    // step; refuse before the memory runs out rather than after. Occurrences are counted only
    // when even a page made of nothing but the placeholder could pass the limit.
    void RefuseGrowthPastLimit(std::string_view placeholder, std::size_t growth) const {
        const std::size_t room = page_.size() < kMaxPageBytes ? kMaxPageBytes - page_.size() : 0;
        if (page_.size() / placeholder.size() <= room / growth)
            return;
        std::size_t count = 0;
        for (std::size_t at = page_.find(placeholder); at != std::string::npos;
             at = page_.find(placeholder, at + placeholder.size()))
            ++count;
        if (count > room / growth)
            throw Error("Strona przepisu przekroczyłaby 256 MB: pola przepisu w bazie danych "
                        "powtarzają w sobie znaczniki szablonu.");
    }

    std::string page_;
};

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

    return {page.Take(), hasPortions && !recipe.skladniki.empty()};
}

RenderedPage RenderToPageFile(const ProgramFolder& folder, const TPrzepis& recipe,
                              const TKolekcja& dicts, const PageOptions& options) {
    const std::string templ = ReadTextFile(folder.PageTemplate());
    RenderedPage page = RenderRecipePage(templ, recipe, dicts, options);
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
