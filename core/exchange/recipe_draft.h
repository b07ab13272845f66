#pragma once
// A web recipe made into one of our recipes for the cook to review, and one of ours made into
// a web recipe.

#include <string>
#include <vector>

#include "core/exchange/ingredient_line.h"
#include "core/exchange/web_recipe.h"
#include "core/model/collection.h"

namespace solvarin {

// Invariant: `marked` and `lines` have one entry per line of `przepis.skladniki` (the line
// itself in `lines[i].skladnik`); `steps` are the
// instruction steps in order (Windows-1250), each also a piece of `przepis.opis`.
struct RecipeDraft {
    TPrzepis przepis;
    std::vector<bool> marked; // the line needs the cook's look (unit or ingredient not found)
    // Each line of `przepis.skladniki` as read, beside the page's original text of it.
    std::vector<ReadLine> lines;
    std::vector<std::string> steps;
    // The page's description as the introduction (page text, Windows-1250), empty when none;
    // also the first piece of `przepis.opis` when given.
    std::string intro;
    // The address of the recipe's picture the page names (UTF-8), empty when none: the window
    // fetches it with the page (FetchPicture) and keeps it with the recipe.
    std::string picture;
    // The picture's bytes (JPEG, PNG or WebP) once the window fetched them, empty otherwise; kept
    // with the draft for the recipe's photo.
    std::string pictureBytes;
    // Characters of the page Windows-1250 cannot hold and that had no close equivalent, each
    // once (UTF-8, named as FoldToCp1250 names them); they stand as "?" in the draft.
    std::vector<std::string> unheld;
};

// The draft of a web recipe: texts folded into Windows-1250, the ingredient lines (each split
// at its line breaks and <br>) read by IngredientLineReader::ReadList, a group heading put
// before the remark of each line under it ("Ciasto: przesianej"); portions the first number
// of the yield (the lower end of "4-6"); the time the total, else preparation plus cooking, at
// most 23:59; calories the number before "kcal"; the date the day of datePublished; the
// description first as the introduction, then the steps numbered "1. " on within each section
// (a step the page numbers itself kept as it is; a section's name on a line of its own before
// its steps), and "Źródło: " with the address as the last line when the page gives one. With
// `intro` the description alone, as the steps are, to show them apart. With
// `numberSteps` false the steps stay as given (for a store whose own app numbers what it shows).
RecipeDraft DraftFromWeb(const WebRecipe& web, const TKolekcja& dicts, bool numberSteps = true);

// The address the "Źródło: " line of an imported recipe (its last description piece, as
// DraftFromWeb writes it) names, as UTF-8 text; empty without one.
std::string SourceAddress(const TPrzepis& przepis);

// The recipe as a web recipe (UTF-8): its lines written as the page writes them at the chosen
// portions (the recipe's own portions when none are chosen), the remark after a comma; the
// description pieces as the steps.
WebRecipe WebFromRecipe(const TPrzepis& przepis, const TKolekcja& dicts);

} // namespace solvarin
