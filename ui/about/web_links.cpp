#include "about/web_links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>

namespace solvarin {

namespace {

QUrl ReadAddress(const QSettings& settings, const QString& key, const QString& fallback) {
    const QString stored = settings.value(QStringLiteral("Tmainform/") + key).toString().trimmed();
    return QUrl(stored.isEmpty() ? fallback : stored);
}

// The main window keeps its settings under the executable's name.
QString ExecutableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

const QString WebLinks::kDefaultProgramPage =
    QStringLiteral("https://pl.wikibooks.org/wiki/Książka_kucharska");
const QString WebLinks::kDefaultSecondPage =
    QStringLiteral("https://pl.wikipedia.org/wiki/Kuchnia_polska");

void OpenWithDesktop(const QUrl& url) {
    // No browser or no network is nothing the cook can act on, so the answer is not looked at.
    QDesktopServices::openUrl(url);
}

WebLinks::WebLinks(UrlOpener open)
    : WebLinks(QSettings(ExecutableName(), QString()), std::move(open)) {}

WebLinks::WebLinks(const QSettings& settings, UrlOpener open)
    : open_(std::move(open)),
      programPage_(ReadAddress(settings, QStringLiteral("ProgramPage"), kDefaultProgramPage)),
      secondPage_(ReadAddress(settings, QStringLiteral("SecondPage"), kDefaultSecondPage)) {}

void WebLinks::OpenProgramPage() const {
    open_(programPage_);
}

void WebLinks::OpenSecondPage() const {
    open_(secondPage_);
}

} // namespace solvarin
