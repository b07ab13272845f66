#pragma once
// The cook's own recipes: the tail of the collection, kept in the own database file.
//
// Every change writes the whole own file first (with the previous version kept as its backup)
// and changes the collection only when the file was written, so a failed save changes nothing.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/database/database_writer.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"

namespace solvarin {

// Dictionary entries a recipe brings along (words the dictionaries lack).
struct NewWords {
    std::vector<TSlwJednostka> jednostki;
    std::vector<TSlwSkladnik> skladniki;
};

// What the own file holds for this collection: the own dictionary entries and own recipes.
DatabaseContent OwnContent(const TKolekcja& kolekcja);

// Appends the recipe (chosen portions and search flag cleared) and the words the dictionaries
// lack (ASCII rule) to the own part; its position. Throws UnstorableError or FileError, and
// then nothing has changed.
std::size_t AddOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, TPrzepis przepis,
                         const NewWords& words = {});

// Replaces the own recipe at `position` (kept there) and adds the words; throws as AddOwnRecipe,
// and Error when the position holds no own recipe.
void ReplaceOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, std::size_t position,
                      TPrzepis przepis, const NewWords& words = {});

// Removes the own recipe at `position`; the recipes after it move one place up. Its dictionary
// entries stay. Throws FileError, or Error when the position holds no own recipe.
void RemoveOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, std::size_t position);

// The entries of `words` that neither the dictionaries nor an earlier entry of `words` has
// (ASCII rule), in order.
NewWords WordsToAdd(const TKolekcja& kolekcja, const NewWords& words);

// Whether a recipe other than the one at `except` has exactly this title (comments and notebook
// entries are keyed by it).
bool TitleTaken(const TKolekcja& kolekcja, std::string_view tytul,
                std::size_t except = TWlasne::kNone);

// The recipes at `positions` with exactly the dictionary entries their lines name (exact name,
// each once, in order of first use): a database file of their own.
DatabaseContent ExportContent(const TKolekcja& kolekcja, const std::vector<std::size_t>& positions);

// Adds every recipe of `imported` to the own part, with the dictionary entries of `imported` that
// the collection lacks, in one save; the number added. Throws Error naming the first title that
// the collection (or an earlier recipe of `imported`) already has, or that the editor would
// refuse (empty, or as TitleProblem says), before writing anything; else throws as AddOwnRecipe.
std::size_t ImportOwnRecipes(TKolekcja& kolekcja, const ProgramFolder& folder,
                             const TKolekcja& imported);

// ImportOwnRecipes of the recipes and dictionary entries a database file holds (another
// cook's export), read in parts, each title as RecipeTitle makes it; 0, and nothing written,
// when it holds no recipe. Throws
// FileError when the file cannot be opened or read (a FIFO or a device is refused), and
// DocumentTooLargeError for a piece of text no collection holds, before writing anything.
std::size_t ImportOwnRecipesFile(TKolekcja& kolekcja, const ProgramFolder& folder,
                                 const std::filesystem::path& file);

// The dictionary entries of the own file (the cook's own words), in order.
NewWords OwnWords(const TKolekcja& kolekcja);

// Gives the cook's own word at `index` of OwnWords (its units or its ingredients, as `unit`
// says) the forms of `forms` (its name kept), in the file first. Throws Error when there is no
// such word or `forms` names another, UnstorableError or FileError, and then nothing has
// changed.
void CorrectOwnWord(TKolekcja& kolekcja, const ProgramFolder& folder, bool unit, std::size_t index,
                    const TSlwJednostka& forms);

// Removes the cook's own word at `index` of OwnWords, in the file first; recipes that use it
// then show the word as stored. Throws Error when there is no such word, or FileError, and then
// nothing has changed.
void RemoveOwnWord(TKolekcja& kolekcja, const ProgramFolder& folder, bool unit, std::size_t index);

// The positions of the own recipes, in order: what "every own recipe" exports.
std::vector<std::size_t> OwnRecipePositions(const TKolekcja& kolekcja);

} // namespace solvarin
