#pragma once
// The background-music switch of the main window: its timer, its menu check item, its player.

#include <filesystem>
#include <optional>

class QAction;
class QTimer;

namespace solvarin {

class TMPEGPlayer;

// The music is on while the timer's interval is 100 ms and off at 0 (the timer then stopped);
// the check item shows the switch. A failing player step abandons the rest of the operation
// and its MPEGError propagates, leaving the interval and the mark as far as they got.
// When the player's library did not load, the player is left alone: the poll is silent and
// the switch still moves the interval and the mark.
// The mark is set only through this switch (ApplyStoredSetting included): it remembers the mark
// to undo the toggle a checkable action makes on its own before Aktywny1Click runs.
class MusicSwitch {
public:
    // The interval of the timer while the music is on.
    static constexpr int kOnInterval = 100;

    // The first showing's rule for the stored "play", read with default -1: a missing value
    // (or -1) is to be created as 100, so a first start plays; nullopt leaves the value as it
    // is.
    static std::optional<int> PlayToCreate(int stored) {
        return stored == -1 ? std::optional<int>(kOnInterval) : std::nullopt;
    }

    // Drives player with timer and check (owned by the main window, which destroys this first);
    // the music file is katalog/muzyka/snd.mp3.
    MusicSwitch(TMPEGPlayer& player, QTimer* timer, QAction* check, std::filesystem::path katalog);

    // Starts the music file from its beginning, then sets the interval to 100.
    void StartMusic();
    // The timer's tick: when the poll reports the end of the track, plays it again.
    void Timer1Timer();
    // The menu item: on → interval 0, stop, clear the mark; off → interval 100, StartMusic,
    // set the mark. Also right after Qt's own toggle of a checkable action.
    void Aktywny1Click();
    // Applies the stored value "play" (read with default 0): above 0 → interval 100, mark,
    // StartMusic; otherwise interval 0, no mark.
    void ApplyStoredSetting(int play);
    // The value "play" to store: the current interval (0 or 100).
    int SettingToStore() const;
    // Sets the timer's interval; 0 stops it, any other value starts it.
    void SetInterval(int ms);

private:
    void SetMark(bool on);

    TMPEGPlayer& player_;
    QTimer* timer_;
    QAction* check_;
    std::filesystem::path musicFile_;
    bool mark_;
};

} // namespace solvarin
