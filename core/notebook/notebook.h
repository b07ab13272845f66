#pragma once
// The notebook folder notes/: stored recipe pages and shopping lists.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/program_folder.h"

namespace solvarin {

// Copies data/temp.html to notes/<title> unless that exists (the failed copy is silent), then
// removes "[dodaj do notesu]" from the entry. Throws FileError when the entry cannot be read
// back or rewritten, InvalidTitleError for a title that names no file.
void AddPageToNotebook(const ProgramFolder& folder, std::string_view tytul);

// Entry names as the folder gives them (UTF-8 on Linux), in enumeration order, without ".",
// "..", "style.css" and "ks.gif". Empty when the folder cannot be enumerated.
std::vector<std::string> ListNotebook(const ProgramFolder& folder);

// The path of a listed entry; throws InvalidTitleError when the name is no plain entry name.
std::filesystem::path NotebookEntryPath(const ProgramFolder& folder, std::string_view name);

// Deletes a plain file of the notebook folder by its listed name. Throws FileError when it
// cannot (a folder, missing, no permission) or InvalidTitleError for a name that is no entry.
void DeleteNotebookEntry(const ProgramFolder& folder, std::string_view name);

} // namespace solvarin
