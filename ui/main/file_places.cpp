/*
 * Chooses the folder a file dialog opens in and records the one the cook used, separately for each
 * kind of file. Both directions look the kind up in one table, so a folder is written and read
 * back under the same settings key.
 */
#include "ui/main/file_places.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/main/main_settings.h"

namespace solvarin {

namespace {

// Changing a key cuts that kind off from the folder already stored under the old one.
struct KindPlace {
    FileKind kind;
    const char* key; // the settings' name after "Folder_"
    QStandardPaths::StandardLocation first;
};

// "Import" and "Export" are the names the settings have kept them under since the start.
constexpr KindPlace kPlaces[] = {
    {FileKind::Import, "Import", QStandardPaths::DownloadLocation},
    {FileKind::Export, "Export", QStandardPaths::DocumentsLocation},
    {FileKind::Photo, "Photo", QStandardPaths::PicturesLocation},
    {FileKind::BookFolder, "BookFolder", QStandardPaths::DocumentsLocation},
};

const KindPlace& PlaceOf(FileKind kind) {
    for (const KindPlace& place : kPlaces)
        if (place.kind == kind)
            return place;
    // A kind without a row is treated as Import, so callers always get a valid reference.
    return kPlaces[0];
}

// A remembered folder may have been deleted or been on a drive now absent; such a path fails here
// and the next candidate is tried.
bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString FilePlaces::StartFolderFor(FileKind kind) const {
    const KindPlace& place = PlaceOf(kind);
    const QString last = settings_.ReadLastFolder(QString::fromLatin1(place.key));
    if (IsFolder(last))
        return last;
    const QString fitting = QStandardPaths::writableLocation(place.first);
    if (IsFolder(fitting))
        return fitting;
    return QDir::homePath();
}

void FilePlaces::RememberFolderFor(FileKind kind, const QString& path) {
    // An empty path is what a cancelled dialog returns, and it must not replace the folder
    // remembered earlier.
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    // For a book folder the chosen path is itself the folder; for other kinds the file name is
    // dropped. A photo "/home/a/zupa.jpg" stores "/home/a", while a book folder "/home/a/zupy" is
    // stored whole.
    const QString folder =
        kind == FileKind::BookFolder ? chosen.absoluteFilePath() : chosen.absolutePath();
    settings_.WriteLastFolder(QString::fromLatin1(PlaceOf(kind).key), folder);
}

} // namespace solvarin
