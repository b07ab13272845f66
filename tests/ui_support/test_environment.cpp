/*
 * Keeps the run's settings folder in one static variable, set through SetConfigFolder and read
 * through ConfigFolder, and lets a test wait until shortcut-clicked buttons are up again.
 */
#include "test_environment.h"

#include <QAbstractButton>
#include <QTest>
#include <algorithm>

namespace solvarin::test {

namespace {

std::filesystem::path& ConfigFolderRef() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void SetConfigFolder(const std::filesystem::path& folder) {
    ConfigFolderRef() = folder;
}

const std::filesystem::path& ConfigFolder() {
    return ConfigFolderRef();
}

bool WaitForButtonAnimations(const QWidget& root) {
    return QTest::qWaitFor(
        [&root] {
            // Looked up afresh on each poll, since slots run meanwhile may add or delete buttons.
            const auto buttons = root.findChildren<QAbstractButton*>();
            return std::none_of(buttons.begin(), buttons.end(),
                                [](const QAbstractButton* b) { return b->isDown(); });
        },
        2000);
}

} // namespace solvarin::test
