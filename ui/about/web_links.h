#pragma once
// The program's two web pages: addresses from the settings, opened by the desktop's handler.

#include <QUrl>

#include <functional>

namespace solvarin {

// Hands an address to whatever opens it; waits for nothing, reports nothing.
using UrlOpener = std::function<void(const QUrl&)>;

// Opens url in the user's web browser (QDesktopServices), ignoring whether that worked.
void OpenWithDesktop(const QUrl& url);

// The program's web page and the second web page, as stored in the settings ("ProgramPage" and
// "SecondPage"); an address that is empty or only spaces gives its default.
class WebLinks {
public:
    // The program page's address when none is stored.
    static const QString kDefaultProgramPage;
    // The second page's address when none is stored.
    static const QString kDefaultSecondPage;

    // Keeps the two stored addresses (empty when none is stored) and opens through open.
    WebLinks(const QString& programPage, const QString& secondPage,
             UrlOpener open = OpenWithDesktop);

    // Opens the program's web page.
    void OpenProgramPage() const;
    // Opens the second web page.
    void OpenSecondPage() const;

    // The program page's address as read.
    const QUrl& ProgramPage() const { return programPage_; }
    // The second page's address as read.
    const QUrl& SecondPage() const { return secondPage_; }

private:
    UrlOpener open_;
    QUrl programPage_;
    QUrl secondPage_;
};

} // namespace solvarin
