#pragma once
// A stand-in for the desktop's address handler that remembers what it was asked to open.

#include "ui/about/web_links.h"

#include <QList>
#include <QUrl>

namespace solvarin::test {

struct RecordingOpener {
    UrlOpener opener() {
        return [this](const QUrl& url) { opened.append(url); };
    }
    QList<QUrl> opened;
};

} // namespace solvarin::test
