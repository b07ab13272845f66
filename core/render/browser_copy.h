#pragma once
// A page as it is handed to a browser (saved, opened in the desktop's browser): it runs no
// script and loads nothing from outside itself in any browser, whatever its text holds.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/program_folder.h"

namespace solvarin {

// The policy every handed-over page carries: nothing loads but its own inline style and its
// embedded (data:) pictures; no script, frame, plugin, form target or base address.
inline constexpr std::string_view kBrowserPolicy =
    "default-src 'none'; img-src data:; style-src 'unsafe-inline'; form-action 'none'; "
    "base-uri 'none'";

// The policy as the <meta> element the copy carries.
std::string BrowserPolicyMeta();

// `page` (Windows-1250) made self-contained: its style sheets inlined (InlineStyleSheets), each
// <img> whose src is a relative name of a regular file found in one of `folders` (the first
// that has it, resolved inside that folder), or a "file:///" address (percent escapes decoded)
// of a regular file inside one of `folders` or `photoFolders` (a recipe's photo), embedded as a
// data: URL, and BrowserPolicyMeta() put first into its head (before the document when it has
// none, after a doctype). Pictures named otherwise stay as written; the policy keeps the
// browser from loading them.
std::string BrowserCopy(std::string_view page, const std::vector<std::filesystem::path>& folders,
                        const std::vector<std::filesystem::path>& photoFolders = {});

// The folders a handed-over page's photos may come from: the own recipes' photos, then
// `photoFolders` (a book folder).
std::vector<std::filesystem::path>
PhotoFoldersOf(const ProgramFolder& folder, std::vector<std::filesystem::path> photoFolders = {});

// Writes BrowserCopy of the shown page `page` (its own folder, then the delivered data folder
// lend style sheets and pictures; PhotoFoldersOf(photoFolders) the photos) to
// folder.BrowserCopyFile(); that path. Throws FileError when the page cannot be read or the
// copy written, Error for a page larger than a page may be.
std::filesystem::path WriteBrowserCopy(const ProgramFolder& folder,
                                       const std::filesystem::path& page,
                                       const std::vector<std::filesystem::path>& photoFolders = {});

} // namespace solvarin
