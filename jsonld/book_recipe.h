#pragma once
// One recipe.json of a book folder, as Nextcloud Cookbook writes and reads it, with our own
// record of the recipe beside the plain strings so that a recipe we wrote reads back exactly.

#include <string>
#include <string_view>
#include <vector>

#include "core/database/own_recipes.h"
#include "core/model/collection.h"

namespace solvarin {

// The extension property holding our record: {"format", "hash", "baza"}; "baza" is the recipe
// with the dictionary entries it carries as one database document, "hash" the FNV-1a of the
// plain fields it was made with (BookFieldsHash).
inline constexpr const char* kBookExtension = "solvarin";

// Invariant: `json` is the object as read (empty for a recipe not read from a file); `words`
// are the dictionary entries the recipe carries (only those the delivered files lack).
struct BookRecipe {
    TPrzepis przepis; // Windows-1250
    NewWords words;
    // The lines were read again from the strings (no extension, or a stale one).
    bool fromStrings = false;
    // Characters of the strings Windows-1250 cannot hold, each once, named (UTF-8).
    std::vector<std::string> unheld;
    std::string json;
};

// Reads a recipe.json text. The extension is used when its hash matches the plain fields;
// otherwise the strings are read as an import reads them (IngredientLineReader against
// `dicts`), with the shapes the other app mends: a yield as text or a list becomes its last
// whole number, instructions as one text or HowToStep/HowToSection objects become steps.
// Throws UnreadableRecipeError for a text that is no JSON object, NoRecipeError for one
// without a "name" (the other app refuses it too).
BookRecipe ReadBookRecipe(std::string_view json, const TKolekcja& dicts);

// How a recipe is written.
struct BookWriteOptions {
    std::string now;       // ISO 8601 date-time of the save, for dateModified
    bool hasPhoto = false; // the folder holds full.jpg: "image" names it
};

// The recipe.json text (UTF-8, indented) of `przepis` with the entries `words`: the plain fields
// typed as the other app reads them (recipeYield a whole number, ISO 8601 times, recipeCategory
// one string, keywords one comma-separated string, recipeIngredient and recipeInstructions lists
// of strings) and the extension. With `previous` (the same recipe as read before), every
// property we do not write is kept as it was, and a plain field whose value our fields would
// give unchanged is written back exactly as read. Throws UnstorableError when a field cannot be
// stored.
std::string WriteBookRecipe(const TPrzepis& przepis, const NewWords& words, const TKolekcja& dicts,
                            const BookRecipe* previous, const BookWriteOptions& options);

// The FNV-1a (64 bits, hex) of the plain fields of a recipe.json text as they stand; empty
// when the text is no JSON object.
std::string BookFieldsHash(std::string_view json);

// The dictionary entries the recipe's lines name that the delivered dictionaries lack (those at
// or after the collection's own part), each once, in order of first use.
NewWords CarriedWords(const TKolekcja& kolekcja, const TPrzepis& przepis);

} // namespace solvarin
