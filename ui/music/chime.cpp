/*
 * Opens SDL audio, the mixer device and one sound in that order, recording each success in a
 * member so that the destructor undoes just those steps, in reverse.
 */
#include "ui/music/chime.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace solvarin {

Chime::~Chime() {
    if (chunk_ != nullptr) {
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk_);
    }
    // The mixer counts its openings: the music player's device stays open.
    if (device_)
        Mix_CloseAudio();
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Chime::Load(const std::filesystem::path& file) {
    if (chunk_ != nullptr)
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A repeated Load after a failure skips the steps already done, so each is opened once and
    // closed once.
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        subsystem_ = true;
    }
    if (!device_) {
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
            return false;
        device_ = true;
    }
    chunk_ = Mix_LoadWAV(file.c_str());
    return chunk_ != nullptr;
}

void Chime::Play() {
    // Channel -1 picks the first free one; 0 means no repeats.
    if (chunk_ != nullptr)
        Mix_PlayChannel(-1, chunk_, 0);
}

} // namespace solvarin
