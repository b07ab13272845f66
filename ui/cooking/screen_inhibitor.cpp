#include "ui/cooking/screen_inhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace solvarin {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// A desktop that answers at all answers at once; a hung one must not freeze the window.
constexpr int kTimeoutMs = 1000;

QDBusMessage Call(const QString& method, const QList<QVariant>& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, kTimeoutMs);
}

bool ServicePresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr)
        return false;
    // Asking first keeps the bus from starting a service nobody installed.
    return bus.interface()->isServiceRegistered(kService).value();
}

} // namespace

ScreenInhibitor::ScreenInhibitor(const QString& reason) {
    if (!ServicePresent())
        return;
    const QDBusMessage reply =
        Call(QStringLiteral("Inhibit"), {QStringLiteral("Solvarin"), reason});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    cookie_ = reply.arguments().constFirst().toUInt();
    active_ = true;
}

ScreenInhibitor::~ScreenInhibitor() {
    if (active_)
        Call(QStringLiteral("UnInhibit"), {cookie_});
}

} // namespace solvarin
