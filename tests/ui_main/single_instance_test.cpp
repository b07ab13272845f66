// One program per folder: the lock and the request to come to the front, in one process and
// between two started programs.

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "tests/support/temp_folder.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/single_instance.h"

namespace solvarin::test {
namespace {

using Claim = SingleInstance::Claim;

std::filesystem::path LockIn(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString()) / "solvarin.lock";
}

TEST(SingleInstanceTest, SecondClaimIsRefusedAndItsRequestRaisesTheFirstWindow) {
    QTemporaryDir dir;
    SingleInstance first(LockIn(dir));
    ASSERT_EQ(first.TryClaim(), Claim::First);
    QWidget window;
    window.showMinimized();
    QObject::connect(&first, &SingleInstance::raiseRequested, &window,
                     [&window] { BringToFront(window); });
    QSignalSpy requests(&first, &SingleInstance::raiseRequested);

    SingleInstance second(LockIn(dir));
    EXPECT_EQ(second.TryClaim(), Claim::AnotherRuns);
    EXPECT_TRUE(second.AskToRaise());
    QTRY_COMPARE(requests.size(), 1);
    EXPECT_FALSE(window.isMinimized());

    // Another folder is another program's.
    QTemporaryDir other;
    SingleInstance elsewhere(LockIn(other));
    EXPECT_EQ(elsewhere.TryClaim(), Claim::First);
    EXPECT_NE(SingleInstance::ServerName(LockIn(dir)), SingleInstance::ServerName(LockIn(other)));
}

// Brought to the front as it was: a maximized window stays maximized, also from the taskbar.
TEST(SingleInstanceTest, BroughtToFrontAsItWas) {
    const struct {
        const char* name;
        Qt::WindowStates before;
        Qt::WindowStates after;
    } cases[] = {
        {"normal", Qt::WindowNoState, Qt::WindowNoState},
        {"maximized", Qt::WindowMaximized, Qt::WindowMaximized},
        {"minimized", Qt::WindowMinimized, Qt::WindowNoState},
        {"minimized maximized", Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
        {"full screen", Qt::WindowFullScreen, Qt::WindowFullScreen},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowState(c.before);
        window.show();
        BringToFront(window);
        EXPECT_EQ(window.windowState() & ~Qt::WindowActive, c.after) << c.name;
        EXPECT_TRUE(window.isVisible()) << c.name;
    }
}

TEST(SingleInstanceTest, FolderThatTakesNoLockStartsUnprotected) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // A file where the lock's folder should be: nothing can be written there, whoever runs.
    TempFolder::Write(folder / "plik", "");
    SingleInstance instance(folder / "plik" / "solvarin.lock");
    EXPECT_EQ(instance.TryClaim(), Claim::Unprotected);
    // A FIFO or a link in place of the lock: refused at once, never waited on or followed.
    ASSERT_EQ(mkfifo((folder / "fifo.lock").c_str(), 0600), 0);
    SingleInstance fifo(folder / "fifo.lock");
    EXPECT_EQ(fifo.TryClaim(), Claim::Unprotected);
    std::filesystem::create_symlink(folder / "plik", folder / "link.lock");
    SingleInstance link(folder / "link.lock");
    EXPECT_EQ(link.TryClaim(), Claim::Unprotected);
}

// The lock is made and named by the path's bytes: a folder whose name is no text is held like
// any other.
TEST(SingleInstanceTest, FolderWhoseNameIsNoTextIsHeldByItsBytes) {
    QTemporaryDir dir;
    const std::filesystem::path folder =
        std::filesystem::path(dir.path().toStdString()) / "pr\xF3g";
    {
        SingleInstance first(folder / "solvarin.lock");
        ASSERT_EQ(first.TryClaim(), Claim::First);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "solvarin.lock"));
        SingleInstance second(folder / "solvarin.lock");
        EXPECT_EQ(second.TryClaim(), Claim::AnotherRuns);
        EXPECT_TRUE(second.AskToRaise());
    }
    // QTemporaryDir cannot see a name that is no text.
    std::filesystem::remove_all(folder);
}

// The program itself, started twice on one portable folder.
class TwoProgramsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                     Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
        // The program is portable where its executable is: a link to the built one.
        std::error_code linked;
        std::filesystem::create_hard_link(SOLVARIN_PROGRAM, Path("solvarin"), linked);
        if (linked)
            std::filesystem::copy_file(SOLVARIN_PROGRAM, Path("solvarin"));
        std::filesystem::create_directory(Path("config"));
    }

    void TearDown() override {
        for (QProcess* program : programs)
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
        qDeleteAll(programs);
        WindowTest::TearDown();
    }

    QProcess& Launch() {
        auto* program = new QProcess;
        programs.push_back(program);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(Path("config").string()));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QString::fromStdString(Path("solvarin").string()), {});
        EXPECT_TRUE(program->waitForStarted());
        return *program;
    }

    // The process the folder's lock names; 0 while there is none.
    qint64 LockHolder() const {
        std::ifstream lock(Path("solvarin.lock"));
        qint64 pid = 0;
        return lock >> pid ? pid : 0;
    }

    // Once the running program holds the folder, a later one is sent home.
    void ExpectLaterStartEndsAtOnce(QProcess& running) {
        QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), running.processId(), 20000);
        QProcess& later = Launch();
        ASSERT_TRUE(later.waitForFinished(20000));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(running.state(), QProcess::Running);
    }

    std::vector<QProcess*> programs;
};

TEST_F(TwoProgramsTest, SecondStartEndsWhileTheFirstRunsAndADeadOnesLockIsTakenOver) {
    QProcess& first = Launch();
    ExpectLaterStartEndsAtOnce(first);

    // Killed, the first leaves its lock behind; the next start takes the folder over.
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(Exists("solvarin.lock"));
    ExpectLaterStartEndsAtOnce(Launch());
}

} // namespace
} // namespace solvarin::test
