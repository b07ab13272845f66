#pragma once
// Notices when another program (the tool's import, a second window, a synchronising program)
// changes one of the cook's files, so the window can show what is there now.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <vector>

namespace solvarin {

// Watches the files and their folders: a writer replaces a file by a rename, which ends a watch
// on the file itself, and a folder made later (the first own recipe's) is watched once it
// exists. Says Changed a moment after the first change of a burst.
class CooksFilesWatcher : public QObject {
    Q_OBJECT
public:
    // Starts watching the files (they need not exist yet).
    CooksFilesWatcher(std::vector<std::filesystem::path> files, QObject* parent = nullptr);

signals:
    // Something changed in the watched files or their folders; the receiver compares versions
    // (this process's own saves come here too).
    void Changed();

private:
    void Watch();
    void Touched();

    std::vector<std::filesystem::path> files_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

} // namespace solvarin
