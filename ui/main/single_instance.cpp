#include "ui/main/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QWidget>
#include <system_error>
#include <utility>

namespace solvarin {

namespace {

constexpr int kAnswerMilliseconds = 1000;

} // namespace

SingleInstance::SingleInstance(std::filesystem::path lockFile, QObject* parent)
    : QObject(parent), lockFile_(std::move(lockFile)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const std::filesystem::path& lockFile) {
    // The same folder reached by another path (a symbolic link) is the same folder.
    std::error_code failed;
    const std::filesystem::path key = std::filesystem::weakly_canonical(lockFile, failed);
    const std::string& bytes = failed ? lockFile.native() : key.native();
    // Qt puts a bare name into the temporary folder; 24 hex digits keep the whole path well
    // within the socket address's 108 bytes.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex();
    return QStringLiteral("solvarin-") + QString::fromLatin1(hash.left(24));
}

SingleInstance::Claim SingleInstance::TryClaim() {
    lock_.emplace(lockFile_);
    switch (lock_->state()) {
    case FileLock::State::Busy:
        return Claim::AnotherRuns;
    case FileLock::State::Failed:
        // Only a lock held by a live program refuses the start. Any other failure (a read-only
        // folder, a full disk) leaves the program unprotected rather than refused: the cook
        // can still read recipes from a folder the program cannot write.
        return Claim::Unprotected;
    case FileLock::State::Held:
        break;
    }
    const QString name = ServerName(lockFile_);
    // Holding the lock, any socket of that name was left by a program that is gone.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::Accept);
    // Without the socket the folder is still locked; a later start then finds no one to
    // raise and ends all the same.
    server_->listen(name);
    return Claim::First;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // A connection is the whole request; nothing is read from it.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        emit raiseRequested();
    }
}

bool SingleInstance::AskToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(ServerName(lockFile_));
    if (!socket.waitForConnected(kAnswerMilliseconds))
        return false;
    socket.disconnectFromServer();
    return true;
}

void BringToFront(QWidget& window) {
    // Only the minimizing is undone: showNormal() would also undo a maximizing.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace solvarin
