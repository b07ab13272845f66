#pragma once
// The notebook folder notes/: stored recipe pages and shopping lists.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/program_folder.h"

namespace solvarin {

// Stores data/temp.html without "[dodaj do notesu]" as notes/<title> unless an entry of that
// name exists (then nothing changes). The entry is written once, whole, or not at all. Throws
// FileError (the page file, the write, with the reason of the call that failed) and
// InvalidTitleError for a title that names no file or a name the list hides.
void AddPageToNotebook(const ProgramFolder& folder, std::string_view tytul);

// Entry names as the folder gives them (UTF-8 on Linux), in enumeration order, without the
// names IsHiddenNotebookName hides. Empty when the folder cannot be enumerated.
std::vector<std::string> ListNotebook(const ProgramFolder& folder);

// Removes the temporary files that killed writers left in data/, notes/, komentarze/, the own
// recipes' folder and the folder of the plan and the name lists (only names IsTempFileName
// recognises, only regular files); errors are ignored.
void RemoveLeftoverTempFiles(const ProgramFolder& folder);

// The path of a listed entry; throws InvalidTitleError when the name is no plain entry name.
std::filesystem::path NotebookEntryPath(const ProgramFolder& folder, std::string_view name);

// Deletes a plain file of the notebook folder by its listed name. Throws FileError when it
// cannot (a folder, missing, no permission) or InvalidTitleError for a name that is no entry.
void DeleteNotebookEntry(const ProgramFolder& folder, std::string_view name);

} // namespace solvarin
