#pragma once
// Keeps the screen awake: the desktop's screen saver told not to start.

#include <QString>

namespace solvarin {

// org.freedesktop.ScreenSaver Inhibit on the session bus for the object's lifetime, UnInhibit
// when it ends (the bus itself releases it when the program dies). Without a session bus or
// the service nothing happens and nothing is said.
class ScreenInhibitor {
public:
    // Asks for the inhibition, giving the program's name and `reason`.
    explicit ScreenInhibitor(const QString& reason);
    // Releases it.
    ~ScreenInhibitor();
    ScreenInhibitor(const ScreenInhibitor&) = delete;
    ScreenInhibitor& operator=(const ScreenInhibitor&) = delete;

    // Whether the service granted it (a cookie came back).
    bool Active() const { return active_; }

private:
    unsigned cookie_ = 0;
    bool active_ = false;
};

} // namespace solvarin
