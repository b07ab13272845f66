/*
 * Builds paths from the mode and base folders fixed at construction; nothing here touches the
 * disk. The cook's own files go through UserFile, which picks the program folder or the user's
 * data folder, so a new one needs no mode check of its own. The page file, the settings and the
 * lock choose for themselves, because installed they belong in the cache or config folder instead.
 */
#include "core/model/program_folder.h"

#include "core/model/title_file_name.h"
#include "core/text/damaged_copy.h"

namespace solvarin {

// `user_` stays empty in this mode, so code that reads it must check the mode first; an empty base
// would give a path relative to the working folder.
ProgramFolder::ProgramFolder(std::filesystem::path katalog)
    : mode_(FolderMode::Portable), katalog_(std::move(katalog)) {}

ProgramFolder::ProgramFolder(std::filesystem::path shared, UserFolders user)
    : mode_(FolderMode::Installed), katalog_(std::move(shared)), user_(std::move(user)) {}

std::filesystem::path ProgramFolder::DeliveredNotes(std::string_view name) const {
    return katalog_ / "notes" / name;
}

std::filesystem::path ProgramFolder::PageFile() const {
    if (mode_ == FolderMode::Portable)
        return Data("temp.html");
    return user_.cache / "temp.html";
}

std::filesystem::path ProgramFolder::NotesDir() const {
    return UserFile("notes");
}

std::filesystem::path ProgramFolder::CommentsDir() const {
    return UserFile("komentarze");
}

std::filesystem::path ProgramFolder::UserFile(std::string_view name) const {
    return (mode_ == FolderMode::Portable ? katalog_ : user_.data) / name;
}

std::filesystem::path ProgramFolder::OwnRecipesFile() const {
    return UserFile("moje") / "przepisy.xml";
}

std::filesystem::path ProgramFolder::OwnRecipesBackup() const {
    return UserFile("moje") / "przepisy.xml.bak";
}

std::filesystem::path ProgramFolder::OwnRecipesDamaged(int n) const {
    return DamagedCopyName(OwnRecipesFile(), n);
}

std::filesystem::path ProgramFolder::OwnPhotoDir(std::string_view tytul) const {
    // The title becomes a single folder name before it is joined, and a title that names no file
    // throws here, so no path comes back for it.
    return OwnPhotosDir() / RequireTitleFileName(tytul);
}

std::filesystem::path ProgramFolder::PlanFile() const {
    return UserFile("plan.txt");
}

std::filesystem::path ProgramFolder::FavouritesFile() const {
    return UserFile("ulubione.txt");
}

std::filesystem::path ProgramFolder::SettingsFile(const std::filesystem::path& programName) const {
    // concat changes the path in place, hence the copy. It appends and does not replace an
    // extension: a program called "a.b" gets "a.b.ini", not "a.ini".
    std::filesystem::path name = programName;
    if (mode_ == FolderMode::Portable)
        return katalog_ / name.concat(".ini");
    return user_.config / name.concat(".conf");
}

std::filesystem::path ProgramFolder::LockFile() const {
    return (mode_ == FolderMode::Portable ? katalog_ : user_.cache) / "solvarin.lock";
}

} // namespace solvarin
