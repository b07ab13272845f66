#pragma once
// The music with its timer and switch, the web links and the about box.

#include <QObject>
#include <memory>

#include "core/model/program_folder.h"
#include "ui/main/part_context.h"
#include "ui/music/mpeg_player.h"

class QTimer;
class Tabout;

namespace solvarin {

class MusicSwitch;
class WebLinks;

// Owns the player, Timer1 (a child of the window), the music switch on the form's
// "&Aktywny", the two web addresses and the about box.
class MusicLinksPart : public QObject {
    Q_OBJECT
public:
    // Timer1 running at its design interval; the sound library loaded (a missing one is
    // reported once and the program goes on without music).
    explicit MusicLinksPart(const PartContext& context);
    // The switch goes before the timer and the menu item it drives.
    ~MusicLinksPart() override;

    // The stored music switch applied.
    void ApplyStoredMusic();
    // The value "play" to store.
    int SettingToStore() const;
    // Sets Timer1's interval through the music switch; 0 stops it.
    void SetTimer1Interval(int ms);
    // "&Aktywny": the music switched off or on.
    void Aktywny1Click();
    // Timer1's tick: the music track restarted when it has ended.
    void Timer1Timer();
    // "&Informacje": the about box.
    void Informacje1Click();
    // The logo: the program's web page.
    void Image10Click();

private:
    const MainSettings& settings_;
    WindowMessages& messages_;
    QTimer* Timer1 = nullptr;
    TMPEGPlayer MPEGPlayer1;
    std::unique_ptr<MusicSwitch> music_;
    std::unique_ptr<WebLinks> webLinks_;
    Tabout* about_ = nullptr;
};

} // namespace solvarin
