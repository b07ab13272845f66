#pragma once
// The folders an installed program writes into, made ready at start.

#include "core/model/program_folder.h"

namespace solvarin {

// Portable: nothing (the folder is laid out by the build). Installed: creates the notebook
// folder, the comments folder and the page file's folder; puts the notebook's two support
// files (style.css, ks.gif) into the notebook when missing, never replacing one that is there;
// refreshes the page folder's copies of them from data/ so the page shows as in a portable
// folder. Throws FileError at the first folder or file that cannot be made.
void PrepareFolders(const ProgramFolder& folder);

} // namespace solvarin
