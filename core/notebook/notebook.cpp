#include "core/notebook/notebook.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/notebook/file_names.h"
#include "core/text/errors.h"
#include "core/text/system_reason.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

constexpr std::string_view kAddLabel = "[dodaj do notesu]";

[[noreturn]] void ThrowDeleteError(const std::filesystem::path& path, const std::string& reason) {
    throw FileError(path, "Nie mo\u017Cna usun\u0105\u0107 pliku " + path.string() + ". " + reason);
}

} // namespace

void AddPageToNotebook(const ProgramFolder& folder, std::string_view tytul) {
    const std::filesystem::path entry = folder.NotesDir() / RequireNotebookEntryName(tytul);
    // Never replaces an entry: a page stored earlier keeps the portions chosen then, and a link
    // the cook put there is never written through. The entry appears whole, already without
    // the label, or not at all.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(entry, ec)))
        return;
    const std::string page = ReadTextFile(folder.PageFile());
    // Something of that name may still appear meanwhile; then it is kept as well.
    CreateFileOnce(entry, NormalizeLines(ReplaceAll(page, kAddLabel, "")));
}

std::vector<std::string> ListNotebook(const ProgramFolder& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.NotesDir(), ec);
    if (ec)
        return names;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!IsHiddenNotebookName(name))
            names.push_back(std::move(name));
    }
    // An enumeration that breaks off keeps what it found, as the end of the folder would.
    return names;
}

void RemoveLeftoverTempFiles(const ProgramFolder& folder) {
    // Every folder a writer saves into: the own recipes' and the plan's (with the name lists
    // beside it) as well, or each killed save there would leave its file for good.
    for (const std::filesystem::path& dir :
         {folder.PageFile().parent_path(), folder.NotesDir(), folder.CommentsDir(),
          folder.OwnRecipesFile().parent_path(), folder.PlanFile().parent_path()})
        RemoveStaleTempFiles(dir);
}

std::filesystem::path NotebookEntryPath(const ProgramFolder& folder, std::string_view name) {
    std::optional<std::filesystem::path> path = EntryPath(folder.NotesDir(), name);
    if (!path)
        throw InvalidTitleError("\u201E" + std::string(name) + "\u201D nie jest wpisem notesu");
    return *path;
}

void DeleteNotebookEntry(const ProgramFolder& folder, std::string_view name) {
    const std::filesystem::path path = NotebookEntryPath(folder, name);
    std::error_code ec;
    // A sub-folder is an entry of the list but never deleted from the disk.
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec)
        ThrowDeleteError(path, SystemReason(ec));
    if (std::filesystem::is_directory(st))
        ThrowDeleteError(path, SystemReason(EISDIR));
    if (!std::filesystem::remove(path, ec))
        ThrowDeleteError(path, ec ? SystemReason(ec) : SystemReason(ENOENT));
}

} // namespace solvarin
