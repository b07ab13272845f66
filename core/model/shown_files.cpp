/*
 * Decides whether a file a page asks for lies in one of the folders pages may show. Folders and
 * files are resolved by the file system first, so links and ".." are gone before paths are
 * compared. ShownFile resolves the folder part and throws on refusal, while FileInFolders resolves
 * the whole file, which must exist, and returns nullopt.
 */
#include "core/model/shown_files.h"

#include <algorithm>
#include <system_error>

#include "core/text/errors.h"

namespace solvarin {

namespace {

// The path as the file system resolves it; the part that does not exist yet taken as written.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    // An empty path stands for failure, and InShownFolder takes it as no match.
    return ec ? std::filesystem::path() : resolved;
}

// Whether `path` is `folder` or lies below it, compared element by element.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // Whole elements are compared, so /a/notes2 is not within /a/notes although its text begins
    // the same. The folder holds the path when its elements run out before any difference.
    const auto [folderEnd, pathAt] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

bool InShownFolder(const ProgramFolder& folder, const std::filesystem::path& where,
                   const std::vector<std::filesystem::path>& more) {
    if (where.empty())
        return false;
    std::vector<std::filesystem::path> folders = ShownFolders(folder);
    folders.insert(folders.end(), more.begin(), more.end());
    for (const std::filesystem::path& shown : folders) {
        const std::filesystem::path resolved = Resolved(shown);
        // An empty folder has no elements to differ and would match every path, so one that failed
        // to resolve is skipped.
        if (!resolved.empty() && IsWithin(resolved, where))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::filesystem::path> ShownFolders(const ProgramFolder& folder) {
    return {folder.DataDir(), folder.NotesDir(), folder.PageFile().parent_path(),
            folder.OwnPhotosDir()};
}

std::filesystem::path ShownFile(const ProgramFolder& folder, const std::filesystem::path& address,
                                const std::vector<std::filesystem::path>& more) {
    const std::filesystem::path name = address.filename();
    // The name is joined on after the folder check without being resolved, so ".." would step out
    // of the folder just checked. An address ending in a slash has an empty name and is refused
    // too.
    if (address.is_absolute() && !name.empty() && name != "." && name != "..") {
        const std::filesystem::path where = Resolved(address.parent_path());
        if (InShownFolder(folder, where, more))
            return where / name;
    }
    throw Error(
        "Tego pliku strona nie pokazuje: „" + address.string() +
        "”. Pokazuje tylko pliki z folderów programu: danych, notesu, strony "
        "przepisu, zdj\u0119\u0107 w\u0142asnych przepis\u00F3w i wsp\u00F3lnej ksi\u0105\u017Cki");
}

std::optional<std::filesystem::path>
FileInFolders(const std::vector<std::filesystem::path>& folders,
              const std::filesystem::path& file) {
    // A relative name would be resolved against the working folder, which no page means.
    if (!file.is_absolute())
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::canonical(file, ec);
    if (ec)
        return std::nullopt;
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path where = std::filesystem::canonical(folder, ec);
        // canonical clears `ec` on success, so one folder that does not exist is passed over
        // without spoiling the next. The folder itself counts as within itself, hence the last
        // test.
        if (!ec && IsWithin(where, resolved) && resolved != where)
            return resolved;
    }
    return std::nullopt;
}

} // namespace solvarin
