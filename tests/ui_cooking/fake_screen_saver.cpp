// A stand-in for the desktop's screen saver on a test's private session bus. It grants Inhibit
// with a cookie of its own, takes UnInhibit, and tells what it was asked through Calls() on an
// interface of its own. It prints "ready" once the name is held, and ends when its standard
// input closes, so it never outlives the test that started it.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kRecorder = QStringLiteral("org.solvarin.test.Recorder");
// Far from 0 and 1, so a caller that sends back anything but the cookie it got is seen.
constexpr uint kFirstCookie = 4711;

class FakeScreenSaver : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        const QString call = m.interface() + u'.' + m.member();
        QDBusMessage reply;
        if (call == kService + QStringLiteral(".Inhibit"))
            reply = Inhibit(m);
        else if (call == kService + QStringLiteral(".UnInhibit"))
            reply = UnInhibit(m);
        else if (call == kRecorder + QStringLiteral(".Calls"))
            reply = m.createReply(QVariant(calls_));
        else
            return false;
        return QDBusConnection(bus).send(reply);
    }

private:
    // What a desktop answers: a cookie for the right arguments, an error for any other.
    QDBusMessage Inhibit(const QDBusMessage& m) {
        if (m.signature() != QStringLiteral("ss")) {
            calls_ << QStringLiteral("Inhibit with %1").arg(m.signature());
            return m.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("expected ss"));
        }
        const uint cookie = next_++;
        calls_ << QStringLiteral("Inhibit\t%1\t%2\t%3")
                      .arg(m.arguments().at(0).toString(), m.arguments().at(1).toString())
                      .arg(cookie);
        return m.createReply(QVariant(cookie));
    }

    QDBusMessage UnInhibit(const QDBusMessage& m) {
        if (m.signature() != QStringLiteral("u")) {
            calls_ << QStringLiteral("UnInhibit with %1").arg(m.signature());
            return m.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("expected u"));
        }
        calls_ << QStringLiteral("UnInhibit\t%1").arg(m.arguments().at(0).toUInt());
        return m.createReply();
    }

    QStringList calls_;
    uint next_ = kFirstCookie;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeScreenSaver saver;
    if (!bus.registerVirtualObject(kPath, &saver) || !bus.registerService(kService)) {
        std::fprintf(stderr, "fake screen saver: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
