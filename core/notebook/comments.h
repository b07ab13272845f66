#pragma once
// A recipe's comment: the file komentarze/<title>.txt.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/program_folder.h"

namespace solvarin {

// Writes the text's lines (CR LF) to the comment file, or deletes it when the text is empty
// (a missing file is no error). Throws InvalidTitleError or FileError; FileTooLargeError, with
// nothing written or deleted, when the file there is over kMaxCommentBytes (it was never read).
void SaveComment(const ProgramFolder& folder, std::string_view tytul, std::string_view text);

// The comment's text (CR LF lines) when the file exists; nullopt when it does not or the title
// names no file. Throws FileError when it exists but cannot be read (FileTooLargeError over
// kMaxCommentBytes).
std::optional<std::string> LoadComment(const ProgramFolder& folder, std::string_view tytul);

} // namespace solvarin
