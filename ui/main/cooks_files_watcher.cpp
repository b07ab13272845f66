#include "ui/main/cooks_files_watcher.h"

#include <QStringList>
#include <set>
#include <system_error>

#include "ui/common/path_text.h"

namespace solvarin {
namespace {

// Long enough for a writer's temporary file, rename and backup to be one change.
constexpr int kSettleMs = 150;

} // namespace

CooksFilesWatcher::CooksFilesWatcher(std::vector<std::filesystem::path> files, QObject* parent)
    : QObject(parent), files_(std::move(files)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &CooksFilesWatcher::Changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &CooksFilesWatcher::Touched);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &CooksFilesWatcher::Touched);
    Watch();
}

void CooksFilesWatcher::Watch() {
    std::set<std::filesystem::path> wanted;
    for (const std::filesystem::path& file : files_) {
        std::error_code error;
        wanted.insert(file);
        // The file's folder, or for one not made yet the nearest folder there is: a busy
        // folder above it (the system's temporary folder) would say "changed" all the time.
        std::filesystem::path dir = file.parent_path();
        while (!dir.empty() && dir != dir.parent_path() && !std::filesystem::exists(dir, error))
            dir = dir.parent_path();
        wanted.insert(dir);
    }
    QStringList watched = watcher_.files() + watcher_.directories();
    QStringList add;
    for (const std::filesystem::path& path : wanted) {
        std::error_code error;
        const QString text = PathText(path);
        if (watched.removeAll(text) == 0 && !path.empty() && std::filesystem::exists(path, error))
            add.push_back(text);
    }
    if (!watched.isEmpty())
        watcher_.removePaths(watched); // a folder above one that exists now
    if (!add.isEmpty())
        watcher_.addPaths(add);
}

void CooksFilesWatcher::Touched() {
    // A replaced file or a new folder is watched again before the next change.
    Watch();
    // Counted from the first change of a burst, so a steady stream still gets through.
    if (!settle_.isActive())
        settle_.start();
}

} // namespace solvarin
