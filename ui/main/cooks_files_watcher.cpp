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
        wanted.insert(file);
        // The folder, and its folder for one not made yet.
        wanted.insert(file.parent_path());
        wanted.insert(file.parent_path().parent_path());
    }
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList add;
    for (const std::filesystem::path& path : wanted) {
        std::error_code error;
        const QString text = PathText(path);
        if (!path.empty() && std::filesystem::exists(path, error) && !watched.contains(text))
            add.push_back(text);
    }
    if (!add.isEmpty())
        watcher_.addPaths(add);
}

void CooksFilesWatcher::Touched() {
    // A replaced file or a new folder is watched again before the next change.
    Watch();
    settle_.start();
}

} // namespace solvarin
