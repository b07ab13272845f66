#pragma once
// A stand-in for the desktop's address handler that remembers what it was asked to open.

#include "about/web_links.h"

#include <QList>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace solvarin::test {

struct RecordingOpener {
    UrlOpener opener() {
        return [this](const QUrl& url) { opened.append(url); };
    }
    QList<QUrl> opened;
};

// Settings in a file of their own, standing in for the main window's.
struct FakeSettings {
    FakeSettings() : settings(dir.filePath(QStringLiteral("solvarin.ini")), QSettings::IniFormat) {}
    QTemporaryDir dir;
    QSettings settings;
};

} // namespace solvarin::test
