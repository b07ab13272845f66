#pragma once
// Shared helpers of the music tests: a program folder holding the track, waiting on the track.

#include "tests/support/scoped_env.h"
#include "ui/music/mpeg_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace solvarin::test {

// Long enough for a one-second track to end on a loaded machine; only the failing case waits.
inline constexpr std::chrono::seconds kGenerousTimeout{10};

// Processes events until done() or the timeout; returns done().
inline bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kGenerousTimeout;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        QTest::qWait(10);
    }
    return done();
}

// A temporary program folder; with the track it holds muzyka/snd.mp3.
class ProgramFolderFixture {
public:
    explicit ProgramFolderFixture(bool withTrack = true) {
        if (withTrack) {
            QDir(dir_.path()).mkdir(QStringLiteral("muzyka"));
            QFile::copy(QStringLiteral(SOLVARIN_TRACK),
                        dir_.filePath(QStringLiteral("muzyka/snd.mp3")));
        }
    }
    std::filesystem::path katalog() const { return dir_.path().toStdString(); }
    std::filesystem::path File(const char* relative) const {
        return dir_.filePath(QString::fromUtf8(relative)).toStdString();
    }

private:
    QTemporaryDir dir_;
};

// The message of the MPEGError that action throws, or "" when it throws none.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MPEGError& error) {
        return error.what();
    }
    return "";
}

} // namespace solvarin::test
