#include "ui/about/web_links.h"

#include <QDesktopServices>

namespace solvarin {

namespace {

QUrl AddressOrDefault(const QString& stored, const QString& fallback) {
    const QString address = stored.trimmed();
    return QUrl(address.isEmpty() ? fallback : address);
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

WebLinks::WebLinks(const QString& programPage, const QString& secondPage, UrlOpener open)
    : open_(std::move(open)), programPage_(AddressOrDefault(programPage, kDefaultProgramPage)),
      secondPage_(AddressOrDefault(secondPage, kDefaultSecondPage)) {}

void WebLinks::OpenProgramPage() const {
    open_(programPage_);
}

void WebLinks::OpenSecondPage() const {
    open_(secondPage_);
}

} // namespace solvarin
