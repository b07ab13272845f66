#pragma once
// The cook's own recipes: the tail of the collection, kept in the own database file.
//
// Every change writes the whole own file first (with the previous version kept as its backup)
// and changes the collection only when the file was written, so a failed save changes nothing.
// Each change is made under the own file's WriteLock: when another process (the tool, a second
// window) saved the file since this collection read it, the own part is read again and the one
// change (a recipe added, replaced or removed by its title, or an import) is applied to what is
// there. After a change the own recipes may stand at other positions.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/database/database_writer.h"
#include "core/database/import_clashes.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"

namespace solvarin {

// Dictionary entries a recipe brings along (words the dictionaries lack).
struct NewWords {
    std::vector<TSlwJednostka> jednostki;
    std::vector<TSlwSkladnik> skladniki;
};

// When the own file was read damaged (TWlasne::uszkodzony), keeps its bytes aside under the
// first free ProgramFolder::OwnRecipesDamaged name (KeepDamagedCopy) and clears the mark; the
// copy's path, empty when nothing was marked. Every save calls it before writing. Throws
// FileError, and then the mark stays.
std::filesystem::path KeepDamagedOwnFile(TKolekcja& kolekcja, const ProgramFolder& folder);

// What the own file holds for this collection: the own dictionary entries and own recipes.
DatabaseContent OwnContent(const TKolekcja& kolekcja);

// Appends the recipe (chosen portions and search flag cleared) and the words the dictionaries
// lack (ASCII rule) to the own part; its position. Throws UnstorableError or FileError, or
// Error when another writer gave a recipe its title meanwhile, and then nothing has changed.
std::size_t AddOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, TPrzepis przepis,
                         const NewWords& words = {});

// Replaces the own recipe at `position`, found in the file by its title, and adds the words;
// its position now. One another writer removed meanwhile is added at the end instead. Throws
// as AddOwnRecipe, and Error when the position holds no own recipe.
std::size_t ReplaceOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, std::size_t position,
                             TPrzepis przepis, const NewWords& words = {});

// Removes the own recipe at `position`, found in the file by its title (nothing is written
// when another writer removed it already); the recipes after it move one place up. Its
// dictionary entries stay. Throws FileError, or Error when the position holds no own recipe.
void RemoveOwnRecipe(TKolekcja& kolekcja, const ProgramFolder& folder, std::size_t position);

// The entries of `words` that neither the dictionaries nor an earlier entry of `words` has
// (ASCII rule), in order.
NewWords WordsToAdd(const TKolekcja& kolekcja, const NewWords& words);

// When the own file is no longer the version this collection read or last saved (another
// process saved it), reads the own part again, the delivered part left as it is; whether it
// did. The own recipes may then stand at other positions. A missing file reads as no own
// recipes; one that does not read whole is marked damaged as at the start.
bool RereadOwnRecipes(TKolekcja& kolekcja, const ProgramFolder& folder);

// How the own file holds the own recipe at `position` now, next to how the collection has it.
enum class OnDisk {
    Same,    // as the collection has it (or the file is the version the collection read)
    Changed, // another writer saved other content under its title
    Removed, // the file has no recipe of its title
};
// Reads the own file only when another process saved it since. Throws Error when the position
// holds no own recipe; a file that cannot be read holds no recipe (Removed).
OnDisk OwnRecipeOnDisk(const TKolekcja& kolekcja, const ProgramFolder& folder,
                       std::size_t position);

// Whether a recipe other than the one at `except` has exactly this title (comments and notebook
// entries are keyed by it).
bool TitleTaken(const TKolekcja& kolekcja, std::string_view tytul,
                std::size_t except = TWlasne::kNone);

// The recipes at `positions` with exactly the dictionary entries their lines name (exact name,
// each once, in order of first use): a database file of their own.
DatabaseContent ExportContent(const TKolekcja& kolekcja, const std::vector<std::size_t>& positions);

// Refuses a file whose recipes hold a title the editor would refuse (empty, or as TitleProblem
// says): throws Error naming the fault.
void CheckImportTitles(const TKolekcja& imported);

// Takes the recipes of `imported` into the own part as PlanImport says for the choices (a
// clash without a choice is skipped), with the dictionary entries of `imported` that the
// collection lacks, in one save; what was done. Planned on the own file as it is under its
// lock. Throws as CheckImportTitles before writing anything, else as AddOwnRecipe. `kept` (may
// be null) is told where the damaged own file was kept before the save (KeepDamagedOwnFile),
// empty when it was whole.
ImportOutcome ImportOwnRecipes(TKolekcja& kolekcja, const ProgramFolder& folder,
                               const TKolekcja& imported, std::filesystem::path* kept = nullptr,
                               const ImportChoices& choices = {});

// The recipes and dictionary entries a database file holds (another cook's export), read in
// parts by its declared encoding, each title as RecipeTitle makes it, their markup disarmed
// (DisarmImported) and their titles checked (CheckImportTitles); no recipes when it holds
// none. Throws FileError when the file cannot be opened or read (a FIFO or a device is
// refused), DocumentTooLargeError for a piece of text no collection holds, and Error when an
// element in a recipe's place was skipped, a character has no Windows-1250 byte, the file
// declares an encoding other than UTF-8 and Windows-1250, or a title is refused.
TKolekcja ReadImportFile(const std::filesystem::path& file);

// ImportOwnRecipes of what ReadImportFile reads; nothing done, and nothing written, when the
// file holds no recipe. Throws as both.
ImportOutcome ImportOwnRecipesFile(TKolekcja& kolekcja, const ProgramFolder& folder,
                                   const std::filesystem::path& file,
                                   std::filesystem::path* kept = nullptr,
                                   const ImportChoices& choices = {});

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
