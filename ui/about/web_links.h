#pragma once
// The program's two web pages: addresses from the settings, opened by the desktop's handler.

#include <QUrl>

#include <functional>

class QSettings;

namespace solvarin {

// Hands an address to whatever opens it; waits for nothing, reports nothing.
using UrlOpener = std::function<void(const QUrl&)>;

// Opens url in the user's web browser (QDesktopServices), ignoring whether that worked.
void OpenWithDesktop(const QUrl& url);

// The program's web page and the second web page. The addresses are read once, from the values
// "ProgramPage" and "SecondPage" of group "Tmainform"; a missing or empty value gives its default.
class WebLinks {
public:
    // The program page's address when none is stored.
    static const QString kDefaultProgramPage;
    // The second page's address when none is stored.
    static const QString kDefaultSecondPage;

    // Reads the main window's settings (named after the executable) and opens through open.
    explicit WebLinks(UrlOpener open = OpenWithDesktop);
    // Reads settings at their root and opens through open.
    explicit WebLinks(const QSettings& settings, UrlOpener open = OpenWithDesktop);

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
