#pragma once
// Which mode the program runs in and where the user's folders are, decided once at start.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/program_folder.h"

namespace solvarin {

// An environment variable's value, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment (std::getenv).
Environment ProcessEnvironment();

// The user's folders by the XDG base-directory rules: $XDG_DATA_HOME, $XDG_CACHE_HOME and
// $XDG_CONFIG_HOME when set to an absolute path (a relative or empty one is ignored, as the
// rules say), otherwise $HOME/.local/share, $HOME/.cache and $HOME/.config; each with
// "solvarin" appended. Throws Error when a
// folder is left without an absolute base (HOME unset or relative).
UserFolders XdgUserFolders(const Environment& env);

// Where earlier versions kept the settings of the program called `programName`, in either
// mode: <config base>/<name>.conf, the config base as XdgUserFolders finds it (without
// "solvarin"); nothing when it has no absolute base.
std::optional<std::filesystem::path> EarlierSettingsFile(const Environment& env,
                                                         const std::filesystem::path& programName);

// The running program's own file, as the file system names it (the bytes of /proc/self/exe's
// target, whatever they are), always absolute. Throws Error when the system does not say.
std::filesystem::path RunningExecutable();

// Portable when `executableFolder` has a data/ folder beside the executable; otherwise
// installed, with delivered files in executableFolder/../share/solvarin (so a relocated prefix
// works) and the user's folders from XdgUserFolders. Throws Error as XdgUserFolders does, and
// for a relative or empty `executableFolder` (it would make every file the working folder's).
ProgramFolder ChooseProgramFolder(const std::filesystem::path& executableFolder,
                                  const Environment& env);

} // namespace solvarin
