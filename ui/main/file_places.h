#pragma once
// Where the file dialogs of the program's own features open: where the cook last was for that
// kind of file, the first time in the desktop's folder that fits it.

#include <QString>

namespace solvarin {

class MainSettings;

// The kinds of file a dialog asks for, each remembered apart.
enum class FileKind {
    Import,     // a database file, a recipe file or a saved page to import: first Pobrane
    Export,     // a recipe or a database written out: first Dokumenty
    Photo,      // a recipe's photo: first Obrazy
    BookFolder, // the shared book folder: first Dokumenty
};

// Reads and writes the remembered folders through the window's settings ("Folder_<kind>").
class FilePlaces {
public:
    explicit FilePlaces(MainSettings& settings) : settings_(settings) {}

    // The folder a dialog of this kind opens in: the one remembered, while it is still a
    // folder; else the desktop's folder for the kind (QStandardPaths, user-dirs.dirs), while it
    // is one; else the home folder, never the program's own folder.
    QString StartFolderFor(FileKind kind) const;

    // Remembers where the cook chose `path`: the folder of a file; for BookFolder the chosen
    // folder itself. An empty path (a cancelled dialog) changes nothing.
    void RememberFolderFor(FileKind kind, const QString& path);

private:
    MainSettings& settings_;
};

} // namespace solvarin
