// The one main of every window-test binary: offscreen, silent audio, the Polish locale and a
// settings folder of the run's own, so no test reads or writes the developer's settings.

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace solvarin::test {
void SetConfigFolder(const std::filesystem::path& folder);
}

int main(int argc, char** argv) {
    // Test discovery runs the binary without the test environment, so it is set here too.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    QTemporaryDir config;
    // Before the first QSettings: Qt reads the variable once.
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    solvarin::test::SetConfigFolder(config.path().toStdString());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
