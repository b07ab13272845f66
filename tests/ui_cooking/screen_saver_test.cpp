// The screen kept awake while cooking: cooking mode opened with F11 on the main window, against
// a screen saver of our own on the private session bus each test of this binary runs on.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include "tests/ui_support/window_fixture.h"
#include "ui/cooking/cooking_window.h"

namespace solvarin::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");

class ScreenSaverTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
            << "runs on a private session bus only (dbus-run-session)";
        WriteDatabase("db1.xml",
                      std::string(kUnits) + "<przepisy>" +
                          Recipe("Kasza", "2",
                                 Category("Obiady") + Ingredient("kasza", "1", "szklanka") +
                                     "<opis>Gotuj kasza 15 minut.</opis>") +
                          "</przepisy>");
        Start();
        // Offscreen, nothing activates a window on its own.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        SelectRecipe("Kasza");
    }

    void TearDown() override {
        WindowTest::TearDown();
        // Its input closed, the screen saver ends on its own.
        if (saver.state() != QProcess::NotRunning) {
            saver.closeWriteChannel();
            EXPECT_TRUE(saver.waitForFinished());
        }
    }

    void StartScreenSaver() {
        saver.start(QStringLiteral(FAKE_SCREEN_SAVER), {});
        ASSERT_TRUE(saver.waitForReadyRead());
        ASSERT_EQ(saver.readLine(), "ready\n") << saver.readAllStandardError().toStdString();
    }

    // What the screen saver was asked so far, one line a call.
    QStringList Calls() const {
        const QDBusMessage reply =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                kService, QStringLiteral("/org/freedesktop/ScreenSaver"),
                QStringLiteral("org.solvarin.test.Recorder"), QStringLiteral("Calls")));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).toStringList();
    }

    CookingWindow* Cooking() const { return qobject_cast<CookingWindow*>(window->CookingWindow()); }

    // Leaves cooking mode by its key, and waits until the window is gone.
    void Leave() {
        QTest::keyClick(Cooking(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Cooking(), nullptr);
    }

    QProcess saver;
};

TEST_F(ScreenSaverTest, CookingInhibitsOnceWithTheProgramsNameAndReleasesThatCookie) {
    StartScreenSaver();
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_NE(Cooking(), nullptr);
    EXPECT_TRUE(Cooking()->ScreenKeptAwake());
    const auto* sign = Cooking()->findChild<QLabel*>(QStringLiteral("AwakeSign"));
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible()) << "the cook sees that the screen stays on";
    QTest::keyClick(Cooking(), Qt::Key_Space);
    QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 1) << calls.join(u'\n').toStdString();
    const QStringList inhibit = calls[0].split(u'\t');
    ASSERT_EQ(inhibit.size(), 4) << calls[0].toStdString();
    EXPECT_EQ(inhibit[0], "Inhibit");
    EXPECT_EQ(inhibit[1], "Solvarin");
    EXPECT_FALSE(inhibit[2].trimmed().isEmpty()) << "a reason the desktop can show";
    Leave();
    calls = Calls();
    ASSERT_EQ(calls.size(), 2) << calls.join(u'\n').toStdString();
    EXPECT_EQ(calls[1], "UnInhibit\t" + inhibit[3]);
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(ScreenSaverTest, WithoutTheServiceCookingOpensAndNothingIsSaid) {
    ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService));
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_NE(Cooking(), nullptr);
    EXPECT_FALSE(Cooking()->ScreenKeptAwake());
    EXPECT_FALSE(Cooking()->findChild<QLabel*>(QStringLiteral("AwakeSign"))->isVisible());
    EXPECT_EQ(Cooking()->StepCount(), 1);
    Leave();
    EXPECT_TRUE(desktop->messages.empty());
}

} // namespace
} // namespace solvarin::test
