#pragma once
// Filling the page template with a recipe.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/nutrition/nutrition_table.h"
#include "core/render/ingredient_cells.h"
#include "core/render/page_photo.h"
#include "core/text/errors.h"

namespace solvarin {

// The page text and whether the portions box is enabled afterwards
// (non-zero porcje and at least one ingredient line).
struct RenderedPage {
    std::string text;
    bool portionsEnabled = false;
};

// What a page may add to the recipe: kitchen amounts, a note (HTML, Windows-1250) put
// after the ingredient table, saying which ingredient the portions were scaled by, and the
// nutrition table the {wartosci} block is computed from (none, or `nutrition` off: the
// placeholder is emptied). The defaults give the page as written.
struct PageOptions {
    Measures measures = Measures::AsWritten;
    std::string scaledByNote;
    bool nutrition = true;
    const NutritionTable* nutritionTable = nullptr;
    // The recipe's photo for {zdjecie}; none: the placeholder is emptied.
    std::optional<PagePhoto> photo;
};

// Fills every placeholder of `templ` (Windows-1250) with the recipe, in the fixed order,
// removing the rows of missing values. Pure: the recipe is unchanged. Throws Error when the
// recipe's fields, holding placeholders themselves, would grow the page past 256 MB.
RenderedPage RenderRecipePage(std::string_view templ, const TPrzepis& recipe,
                              const TKolekcja& dicts, const PageOptions& options = {});

// RenderRecipePage as the program shows a page from `folder`: when `templ` holds {wartosci}
// and the options give no table, the folder's delivered nutrition table is read (a missing or
// damaged one leaves the placeholder empty, so the page still shows).
RenderedPage RenderFromFolder(const ProgramFolder& folder, std::string_view templ,
                              const TPrzepis& recipe, const TKolekcja& dicts,
                              const PageOptions& options = {});

// Reads data/szablon.html (throws FileError), renders with RenderFromFolder, and writes
// data/temp.html atomically
// (throws PageWriteError, which still carries the page, when that fails). The page returned is
// the file's text (CR LF line ends).
RenderedPage RenderToPageFile(const ProgramFolder& folder, const TPrzepis& recipe,
                              const TKolekcja& dicts, const PageOptions& options = {});

// The page file could not be written; the rendered page is kept for the caller.
class PageWriteError : public FileError {
public:
    PageWriteError(const FileError& cause, RenderedPage page)
        : FileError(cause), page_(std::move(page)) {}
    const RenderedPage& page() const { return page_; }

private:
    RenderedPage page_;
};

} // namespace solvarin
