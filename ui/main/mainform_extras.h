#pragma once
// The parts of the main window kept for the whole run beside its widgets: the search dialog,
// the about box, the web links and the music.

#include <memory>

#include "ui/about/about.h"
#include "ui/about/web_links.h"
#include "ui/main/mainform.h"
#include "ui/music/mpeg_player.h"
#include "ui/music/music_switch.h"
#include "ui/search/search_command.h"

// What the search dialog, the about box and the music player keep for the whole run.
struct Tmainform::Extras {
    solvarin::TMPEGPlayer MPEGPlayer1;
    std::unique_ptr<solvarin::MusicSwitch> music;
    std::unique_ptr<solvarin::WebLinks> webLinks;
    Tabout* about = nullptr;
    solvarin::SearchCommand* search = nullptr;
};
