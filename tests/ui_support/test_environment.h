#pragma once
// What every window-test binary shares: its settings folder and waiting for Qt's own timers.

#include <QWidget>
#include <filesystem>

namespace solvarin::test {

// The folder XDG_CONFIG_HOME points at for the whole run (a temporary folder of the run's own).
const std::filesystem::path& ConfigFolder();

// Waits, up to two seconds, until no button below root is held down by a shortcut's click
// animation (Qt clicks such a button after a short delay); false when one still is.
bool WaitForButtonAnimations(const QWidget& root);

} // namespace solvarin::test
