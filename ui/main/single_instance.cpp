#include "main/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>

namespace solvarin {

namespace {

constexpr int kAnswerMilliseconds = 1000;

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& lockFile, QObject* parent)
    : QObject(parent), lockPath_(QFile::decodeName(QByteArray::fromStdString(lockFile.native()))),
      named_(QFile::encodeName(lockPath_).toStdString() == lockFile.native()), lock_(lockPath_) {
    // Age never makes a lock stale: a program left open for days still holds its folder. A lock
    // whose process is gone is stale whatever its age, and QLockFile takes it over.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& lockFile) {
    // The same folder reached by another path (a symbolic link) is the same folder.
    const QFileInfo info(lockFile);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString key = (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
    // Qt puts a bare name into the temporary folder; 24 hex digits keep the whole path well
    // within the socket address's 108 bytes.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(key), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("solvarin-") + QString::fromLatin1(hash.left(24));
}

SingleInstance::Claim SingleInstance::TryClaim() {
    // Qt names files by text: a folder whose bytes are no text would be locked elsewhere, and
    // a folder made for it there.
    if (!named_)
        return Claim::Unprotected;
    QDir().mkpath(QFileInfo(lockPath_).absolutePath());
    if (!lock_.tryLock(0)) {
        // Only a lock held by a live program refuses the start. Any other failure (a read-only
        // folder, a full disk) leaves the program unprotected rather than refused: the cook
        // can still read recipes from a folder the program cannot write.
        return lock_.error() == QLockFile::LockFailedError ? Claim::AnotherRuns
                                                           : Claim::Unprotected;
    }
    const QString name = ServerName(lockPath_);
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
    socket.connectToServer(ServerName(lockPath_));
    if (!socket.waitForConnected(kAnswerMilliseconds))
        return false;
    socket.disconnectFromServer();
    return true;
}

void BringToFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace solvarin
