#pragma once
// The parts of the main window kept for the whole run beside its widgets: the search dialog,
// the about box, the web links and the music.

#include <memory>

#include "about/about.h"
#include "about/web_links.h"
#include "main/mainform.h"
#include "music/mpeg_player.h"
#include "music/music_switch.h"
#include "search/search_command.h"

// What the search dialog, the about box and the music player keep for the whole run.
struct Tmainform::Extras {
    solvarin::TMPEGPlayer MPEGPlayer1;
    std::unique_ptr<solvarin::MusicSwitch> music;
    std::unique_ptr<solvarin::WebLinks> webLinks;
    Tabout* about = nullptr;
    solvarin::SearchCommand* search = nullptr;
};
