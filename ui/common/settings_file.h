#pragma once
// The settings file of the running executable, and whether QSettings may open it.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace solvarin {

// The executable's name without its folder and extension: the settings' organisation name.
inline QString SettingsName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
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
