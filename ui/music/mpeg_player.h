#pragma once
// The MP3 player of the background music: one file, decoded and played in the background.

#include <filesystem>

struct _Mix_Music;

namespace solvarin {

// Plays one named MP3 file on the audio library's own thread and tells, when polled, that the
// track has ended. The audio library has one music stream and the end-of-track flag is a
// process-wide atomic, the only thing shared with the audio thread: one player plays at a time.
// Every operation throws MPEGError; after a failed LoadLibrary every operation throws
// "MPEG library not loaded".
class TMPEGPlayer {
public:
    // A player with no library loaded and no file.
    TMPEGPlayer() = default;
    // Stops the music and releases the audio device and the library.
    ~TMPEGPlayer();
    TMPEGPlayer(const TMPEGPlayer&) = delete;
    TMPEGPlayer& operator=(const TMPEGPlayer&) = delete;

    // Initialises audio output and MP3 decoding; throws "Can't load MPEG library".
    // The audio device itself opens with the first Open. Loading twice does nothing.
    void LoadLibrary();
    // Whether LoadLibrary succeeded.
    bool LibraryLoaded() const { return loaded_; }

    // Names the file for the next Open; closes (and so stops) a file already open.
    void SetFileName(const std::filesystem::path& fileName);
    // Opens the named file without playing it; a file already open is closed first.
    // Throws "Output device failure" when no audio device opens, "Input stream error" when
    // the file is missing, is no regular file (a FIFO is never opened) or cannot be decoded.
    void Open();
    // Plays the open file from its beginning in the background, also when it is still
    // playing or has ended; clears the end flag. Throws "Incorrect mode" with no file open,
    // "Input stream error" when decoding cannot start.
    void Play();
    // Stops the music; throws "Incorrect mode" while nothing plays.
    void Stop();
    // The end-of-track poll: false while the end flag is not set; once it is set, resets the
    // mode (the player no longer plays) and answers whether the reset succeeded.
    bool PollEnd();

    // Whether the player is playing: true from Play until Stop, closing, or a PollEnd that
    // found the end.
    bool Playing() const { return playing_; }
    // Seconds from the beginning of the open file to the place being played; 0 without a file.
    double Position() const;

private:
    void RequireLoaded() const;
    void OpenDevice();
    void Close();

    bool loaded_ = false;
    bool deviceOpen_ = false;
    bool playing_ = false;
    std::filesystem::path fileName_;
    _Mix_Music* music_ = nullptr;
};

} // namespace solvarin
