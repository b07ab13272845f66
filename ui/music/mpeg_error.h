#pragma once
// The error type of the music player.

#include "core/text/errors.h"

namespace solvarin {

// A failure of the music player; what() is the player's message as the error box shows it.
class MPEGError : public Error {
public:
    using Error::Error;
};

} // namespace solvarin
