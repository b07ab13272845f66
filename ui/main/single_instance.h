#pragma once
// One running program per program folder: the first start holds the folder's lock file and
// listens on a local socket named after it; a later start asks that one to come to the front.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/text/file_lock.h"

class QWidget;

namespace solvarin {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a claim found.
    enum class Claim {
        // This process holds the folder (a program that died holds nothing).
        First,
        // A running program holds it.
        AnotherRuns,
        // The lock could not be made (a read-only folder, no regular file there): nothing is
        // protected.
        Unprotected,
    };

    // Nothing is claimed yet; `lockFile` is the folder's lock file.
    explicit SingleInstance(std::filesystem::path lockFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock without waiting; holding it, listens for later starts.
    Claim TryClaim();

    // Asks the program holding the lock to come to the front; false when none answered
    // within a second.
    bool AskToRaise() const;

    // The local socket's name for `lockFile`: one per folder (by its bytes, links resolved),
    // short enough for any socket path.
    static QString ServerName(const std::filesystem::path& lockFile);

signals:
    // A later start on the same folder asked for the window.
    void raiseRequested();

private:
    void Accept();

    std::filesystem::path lockFile_;
    std::optional<FileLock> lock_;
    std::unique_ptr<QLocalServer> server_;
};

// Shows `window` in front: restored when minimized, raised and made active.
void BringToFront(QWidget& window);

} // namespace solvarin
