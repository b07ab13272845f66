#pragma once
// The settings an earlier version kept elsewhere, brought to where they live now.

#include <filesystem>

namespace solvarin {

// Moves the regular file `earlier` to `now` once: only while nothing of the name `now` exists
// (a newer file is never overwritten, and `earlier` then stays as it is). The copy is made
// atomically, its folder created when missing, and `earlier` is removed only once the copy
// stands. True when moved; false when there was nothing to move or `now` existed. Throws
// FileError when the copy cannot be made (`earlier` is kept) or `earlier` cannot be removed.
bool MoveEarlierSettings(const std::filesystem::path& earlier, const std::filesystem::path& now);

} // namespace solvarin
