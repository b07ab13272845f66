#include "ui/music/music_switch.h"

#include "core/model/program_folder.h"
#include "ui/music/mpeg_player.h"

#include <QAction>
#include <QTimer>

namespace solvarin {

MusicSwitch::MusicSwitch(TMPEGPlayer& player, QTimer* timer, QAction* check,
                         std::filesystem::path katalog)
    : player_(player), timer_(timer), check_(check),
      musicFile_(ProgramFolder(std::move(katalog)).MusicFile()), mark_(check->isChecked()) {}

void MusicSwitch::StartMusic() {
    // Without the library the load failure has been reported once already.
    if (player_.LibraryLoaded()) {
        player_.SetFileName(musicFile_);
        player_.Open();
        player_.Play();
    }
    SetInterval(kOnInterval);
}

void MusicSwitch::Timer1Timer() {
    if (!player_.LibraryLoaded()) {
        return;
    }
    if (player_.PollEnd()) {
        player_.Play();
    }
}

void MusicSwitch::Aktywny1Click() {
    // A checkable action has already flipped its mark; the mark moves only with the steps below.
    check_->setChecked(mark_);
    if (timer_->interval() != 0) {
        SetInterval(0);
        if (player_.LibraryLoaded()) {
            player_.Stop();
        }
        SetMark(false);
    } else {
        SetInterval(kOnInterval);
        StartMusic();
        SetMark(true);
    }
}

void MusicSwitch::ApplyStoredSetting(int play) {
    if (play <= 0) {
        SetInterval(0);
        SetMark(false);
        return;
    }
    SetInterval(kOnInterval);
    SetMark(true);
    StartMusic();
}

int MusicSwitch::SettingToStore() const {
    return timer_->interval();
}

void MusicSwitch::SetInterval(int ms) {
    // A Qt timer at interval 0 would fire on every event-loop pass, so 0 also stops it.
    timer_->setInterval(ms);
    if (ms > 0) {
        timer_->start();
    } else {
        timer_->stop();
    }
}

void MusicSwitch::SetMark(bool on) {
    mark_ = on;
    check_->setChecked(on);
}

} // namespace solvarin
