// One QApplication for every test; the settings live in a folder of the run's own.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "fault_helpers.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary without the test environment.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    QTemporaryDir config;
    // Before the first QSettings: Qt reads the variable once.
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    solvarin::test::SetConfigFolder(config.path().toStdString());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
