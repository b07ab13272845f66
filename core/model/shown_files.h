#pragma once
// Which local files the page view may show: those in the program's own folders, nothing else
// (a page's link to /proc/self/environ or /etc/hostname shows nothing).

#include <filesystem>
#include <optional>
#include <vector>

#include "core/model/program_folder.h"

namespace solvarin {

// The folders whose files the page view shows, and their subfolders: the delivered data
// folder, the notebook folder, the page file's folder (portable, data/ is both) and the own
// recipes' photos.
std::vector<std::filesystem::path> ShownFolders(const ProgramFolder& folder);

// The path to open for `address`: its folder resolved on disk (symbolic links and ".."), its
// own name kept, so a symbolic link the cook put into the notebook is followed on opening while
// a link's "../.." or a linked folder cannot lead out. Throws Error naming the address when
// `address` is relative, names a folder, or its folder is none of ShownFolders and `more` (a
// shared book's folder) nor below one.
std::filesystem::path ShownFile(const ProgramFolder& folder, const std::filesystem::path& address,
                                const std::vector<std::filesystem::path>& more = {});

// `file` (absolute) resolved on disk (symbolic links and "..", the file's own name included)
// when it exists and lies inside one of `folders` (themselves resolved) or below one; nothing
// otherwise. What a page may load as a picture or style sheet.
std::optional<std::filesystem::path>
FileInFolders(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& file);

} // namespace solvarin
