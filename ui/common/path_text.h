#pragma once
// File-system paths and Qt's strings. Qt cannot hold a file name whose bytes are not text, so a
// file is always opened by its path; the text is for the cook to read.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace solvarin {

// The path as text for the cook to read, decoded as Qt decodes file names (bytes that are no
// text show as U+FFFD). Never turned back into a path.
inline QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// A file name a Qt dialog handed over, as the file system's bytes.
inline std::filesystem::path DialogFilePath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace solvarin
