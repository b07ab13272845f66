#pragma once
// A short sound over the background music: the chime of a timer at zero.

#include <filesystem>

struct Mix_Chunk;

namespace solvarin {

// Plays one short WAV file on a mixer channel of its own, so the music stream plays on.
// Never throws: without an audio device or the file the chime is silent.
class Chime {
public:
    Chime() = default;
    // Releases the sound and this chime's hold on the audio device.
    ~Chime();
    Chime(const Chime&) = delete;
    Chime& operator=(const Chime&) = delete;

    // Opens audio output and reads the file; false (and silent from then on) when either fails.
    bool Load(const std::filesystem::path& file);
    // Plays the sound from its start; nothing when not loaded.
    void Play();
    // Whether Load succeeded.
    bool Loaded() const { return chunk_ != nullptr; }

private:
    bool subsystem_ = false;
    bool device_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

} // namespace solvarin
