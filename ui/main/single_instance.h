#pragma once
// One running program per program folder: the first start holds the folder's lock file and
// listens on a local socket named after it; a later start asks that one to come to the front.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

class QWidget;

namespace solvarin {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a claim found.
    enum class Claim {
        // This process holds the folder (a lock left by a dead process is taken over).
        First,
        // A running program holds it.
        AnotherRuns,
        // The lock could not be made (a read-only folder, a path Qt cannot name): nothing is
        // protected.
        Unprotected,
    };

    // Nothing is claimed yet; `lockFile` is the folder's lock file.
    explicit SingleInstance(const std::filesystem::path& lockFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock without waiting; holding it, listens for later starts.
    Claim TryClaim();

    // Asks the program holding the lock to come to the front; false when none answered
    // within a second.
    bool AskToRaise() const;

    // The local socket's name for `lockFile`: one per folder, short enough for any socket path.
    static QString ServerName(const QString& lockFile);

signals:
    // A later start on the same folder asked for the window.
    void raiseRequested();

private:
    void Accept();

    QString lockPath_;
    bool named_; // whether lockPath_ names the very file given
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

// Shows `window` in front: restored when minimized, raised and made active.
void BringToFront(QWidget& window);

} // namespace solvarin
