#include "core/model/folder_setup.h"

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "core/text/errors.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

constexpr std::array<std::string_view, 2> kSupportFiles = {"style.css", "ks.gif"};

void MakeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw FileError(dir,
                        "Nie można utworzyć folderu " + dir.string() + ". " + SystemReason(ec));
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The page folder is ours: its copies are replaced whenever they differ from the delivered ones.
bool HoldsBytes(const std::filesystem::path& path, const std::string& bytes) {
    if (!Exists(path))
        return false;
    try {
        // One byte more than the delivered copy tells a difference: a huge file is never read
        // whole.
        return ReadFileBytes(path, bytes.size() + 1) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

// Written through our own writer, not copied: a copy would carry the read-only mode of the
// installed file and the next refresh could not replace it.
void CopyBytes(const std::filesystem::path& from, const std::filesystem::path& to) {
    WriteFileAtomic(to, ReadFileBytes(from));
}

} // namespace

void PrepareFolders(const ProgramFolder& folder) {
    if (folder.mode() == FolderMode::Portable)
        return;
    const std::filesystem::path notes = folder.NotesDir();
    MakeFolder(notes);
    for (std::string_view name : kSupportFiles)
        if (!Exists(notes / name))
            CopyBytes(folder.DeliveredNotes(name), notes / name);
    MakeFolder(folder.CommentsDir());
    const std::filesystem::path pageFolder = folder.PageFile().parent_path();
    MakeFolder(pageFolder);
    for (std::string_view name : kSupportFiles) {
        const std::string delivered = ReadFileBytes(folder.Data(name));
        if (!HoldsBytes(pageFolder / name, delivered))
            WriteFileAtomic(pageFolder / name, delivered);
    }
}

} // namespace solvarin
