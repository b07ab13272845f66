#include "ui/music/mpeg_player.h"

#include "core/text/regular_file.h"
#include "ui/music/mpeg_error.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

namespace solvarin {

namespace {

const char* const kCantLoad = "Can't load MPEG library";
const char* const kNotLoaded = "MPEG library not loaded";
const char* const kIncorrectMode = "Incorrect mode";
const char* const kInputStream = "Input stream error";
const char* const kOutputDevice = "Output device failure";

// Set on the audio thread when the track ends, read and cleared on the user-interface thread;
// a plain atomic because SDL_mixer's hook is a bare function without a context pointer.
std::atomic<bool> trackEnded{false};

void SDLCALL MarkTrackEnded() {
    trackEnded.store(true);
}

// Players whose library is loaded; MP3 support and the hook are process-wide, so only the last
// one to go may take them down. Touched on the user-interface thread only.
int loadedPlayers = 0;

} // namespace

TMPEGPlayer::~TMPEGPlayer() {
    if (!loaded_) {
        return;
    }
    Close();
    if (deviceOpen_) {
        Mix_CloseAudio();
    }
    if (--loadedPlayers == 0) {
        Mix_HookMusicFinished(nullptr);
        Mix_Quit();
        trackEnded.store(false);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TMPEGPlayer::LoadLibrary() {
    if (loaded_) {
        return;
    }
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the program
    // could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw MPEGError(kCantLoad);
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw MPEGError(kCantLoad);
    }
    Mix_HookMusicFinished(MarkTrackEnded);
    ++loadedPlayers;
    loaded_ = true;
}

void TMPEGPlayer::SetFileName(const std::filesystem::path& fileName) {
    RequireLoaded();
    Close();
    fileName_ = fileName;
}

void TMPEGPlayer::Open() {
    RequireLoaded();
    Close();
    OpenDevice();
    // The mixer would wait for ever on a FIFO; anything but a regular file is no track.
    if (!IsRegularFile(fileName_))
        throw MPEGError(kInputStream);
    music_ = Mix_LoadMUS(fileName_.c_str());
    if (music_ == nullptr) {
        throw MPEGError(kInputStream);
    }
}

void TMPEGPlayer::Play() {
    RequireLoaded();
    if (music_ == nullptr) {
        throw MPEGError(kIncorrectMode);
    }
    // Halting runs the end hook on this thread, so the flag is cleared only afterwards.
    if (Mix_PlayingMusic() != 0) {
        Mix_HaltMusic();
    }
    trackEnded.store(false);
    playing_ = false;
    if (Mix_PlayMusic(music_, 0) != 0) {
        throw MPEGError(kInputStream);
    }
    playing_ = true;
}

void TMPEGPlayer::Stop() {
    RequireLoaded();
    if (!playing_) {
        throw MPEGError(kIncorrectMode);
    }
    Mix_HaltMusic();
    trackEnded.store(false);
    playing_ = false;
}

bool TMPEGPlayer::PollEnd() {
    RequireLoaded();
    if (!trackEnded.load()) {
        return false;
    }
    playing_ = false;
    // The reset succeeds once the mixer has let go of the track; if not yet, the next poll
    // asks again.
    return Mix_PlayingMusic() == 0;
}

double TMPEGPlayer::Position() const {
    if (music_ == nullptr) {
        return 0.0;
    }
    return Mix_GetMusicPosition(music_);
}

void TMPEGPlayer::RequireLoaded() const {
    if (!loaded_) {
        throw MPEGError(kNotLoaded);
    }
}

void TMPEGPlayer::OpenDevice() {
    if (deviceOpen_) {
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        throw MPEGError(kOutputDevice);
    }
    deviceOpen_ = true;
}

void TMPEGPlayer::Close() {
    if (music_ == nullptr) {
        return;
    }
    if (playing_) {
        Mix_HaltMusic();
    }
    Mix_FreeMusic(music_);
    music_ = nullptr;
    playing_ = false;
    trackEnded.store(false);
}

} // namespace solvarin
