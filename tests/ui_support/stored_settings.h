#pragma once
// The window's stored settings as a test reads or prepares them: the program folder's
// settings file, opened as the window opens it.

#include <QSettings>
#include <memory>

#include "core/model/program_folder.h"
#include "ui/common/path_text.h"
#include "ui/common/settings_file.h"

namespace solvarin::test {

// The settings file of the running test program in `folder`.
inline std::unique_ptr<QSettings> StoredSettingsIn(const ProgramFolder& folder) {
    return std::make_unique<QSettings>(PathText(SettingsFileOf(folder)), QSettings::IniFormat);
}

} // namespace solvarin::test
