#pragma once
// The settings file of the running executable, and whether QSettings may open it.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include "core/model/folder_choice.h"

namespace solvarin {

// The executable's name without its folder and extension: the settings' organisation name.
// Taken from the file system: Qt names no executable whose folder's name is no text.
inline QString SettingsName() {
    return QFile::decodeName(QByteArray::fromStdString(RunningExecutable().stem().native()));
}

// Where QSettings keeps the settings of an organisation without an application name.
inline QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           SettingsName() + QStringLiteral(".conf");
}

// QSettings reads its file as soon as it is made, and would wait for ever on a FIFO there:
// only a regular file, or none, may be opened.
inline bool SettingsFileMayBeOpened() {
    const QFileInfo info(SettingsFilePath());
    return !info.exists() || info.isFile();
}

} // namespace solvarin
