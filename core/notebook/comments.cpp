/*
 * Keeps one text file per recipe title in the comments folder. Saving and loading build the path
 * through the same helper, so a comment is found again under the title it was saved with. An empty
 * text is stored as no file, and a title that names no file throws on saving but counts as having
 * no comment on loading.
 */
#include "core/notebook/comments.h"

#include <system_error>

#include "core/model/title_file_name.h"
#include "core/text/bounded_file.h"
#include "core/text/errors.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

std::filesystem::path CommentPath(const ProgramFolder& folder, const std::filesystem::path& name) {
    std::filesystem::path file = name;
    // Appended, not set as an extension: the title "Ciasto 1.5" gives "Ciasto 1.5.txt" and keeps
    // its ".5".
    file += ".txt";
    return folder.CommentsDir() / file;
}

} // namespace

void SaveComment(const ProgramFolder& folder, std::string_view tytul, std::string_view text) {
    const std::filesystem::path path = CommentPath(folder, RequireTitleFileName(tytul));
    // Stands ahead of the write and the delete alike, because either would lose the oversized
    // file.
    RefuseReplacingOverLimit(path, kMaxCommentBytes);
    if (!text.empty()) {
        WriteTextFile(path, text);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // An emptied comment that never had a file is no error; anything else is the caller's.
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw FileError(path, "Nie mo\u017Cna usun\u0105\u0107 pliku " + path.string() + ". " +
                                  SystemReason(ec));
}

std::optional<std::string> LoadComment(const ProgramFolder& folder, std::string_view tytul) {
    const std::optional<std::filesystem::path> name = TitleFileName(tytul);
    if (!name)
        return std::nullopt;
    const std::filesystem::path path = CommentPath(folder, *name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    return NormalizeLines(ReadBoundedFile(path, kMaxCommentBytes));
}

} // namespace solvarin
