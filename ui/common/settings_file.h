#pragma once
// The settings file of the running executable, and whether QSettings may open it.

#include <QByteArray>
#include <QFile>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/model/folder_choice.h"
#include "core/model/program_folder.h"

namespace solvarin {

// The executable's name without its folder and extension: the name the settings are kept
// under. Taken from the file system: Qt names no executable whose folder's name is no text.
inline std::filesystem::path SettingsName() {
    return RunningExecutable().stem();
}

// Where the running executable keeps its settings in `folder` (ProgramFolder::SettingsFile).
inline std::filesystem::path SettingsFileOf(const ProgramFolder& folder) {
    return folder.SettingsFile(SettingsName());
}

// Where an earlier version of the running executable kept its settings, by the process's
// environment; nothing when there is no config base.
inline std::optional<std::filesystem::path> EarlierSettingsFileOfThisProgram() {
    return EarlierSettingsFile(ProcessEnvironment(), SettingsName());
}

// QSettings reads its file as soon as it is made, and would wait for ever on a FIFO there:
// only a regular file, or none, may be opened.
inline bool SettingsFileMayBeOpened(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    return status.type() == std::filesystem::file_type::not_found ||
           status.type() == std::filesystem::file_type::regular;
}

} // namespace solvarin
