#pragma once
// Recipes that come from outside (a web page, another cook's database file) made into our own
// file's text: what a page shows of them is text, never markup of theirs. The description
// pieces and remarks are page text as the format has it; the values lists and file names show
// as they stand (title, author, cuisine, rating, categories, units, names, word forms) keep
// their "&" and only lose their angles.

#include "core/model/collection.h"

namespace solvarin {

// A recipe whose texts are plain (a web page's JSON, already without tags and entities): each
// piece and remark escaped once (EscapeMarkup), every other text EscapeAngles. Applied once,
// when the text is read; never again on the next read.
void EscapePlainRecipe(TPrzepis& przepis);

// A collection read from a database file from elsewhere: its pieces and remarks DisarmMarkup,
// its other texts and its dictionaries' words EscapeAngles. Changes nothing in a collection
// it was applied to already (our own export comes back the same).
void DisarmImported(TKolekcja& imported);

} // namespace solvarin
