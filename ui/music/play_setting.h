#pragma once
// The stored music switch "play" in the main window's settings.

class QSettings;

namespace solvarin {

// The value "play" in group "Tmainform" of settings at their root: 100 for on, 0 for off,
// read and written at once, never kept. A value that is not a number reads as absent.
class PlaySetting {
public:
    // Reads and writes "play" in settings, which outlive this.
    explicit PlaySetting(QSettings& settings) : settings_(settings) {}

    // The first showing's step: a missing value (or a stored -1) is created as 100.
    void CreateIfMissing();
    // The stored value, 0 when missing.
    int Read() const;
    // Stores value.
    void Write(int value);

private:
    int ReadOr(int fallback) const;

    QSettings& settings_;
};

} // namespace solvarin
