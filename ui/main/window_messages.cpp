/*
 * Sends the boxes through the desktop's Message call and turns exceptions into error boxes.
 * ShowError and Inform go through Show, which uses the main window as parent; Ask calls the
 * desktop directly because its parent may be another window. Guarded ends in ShowError, and
 * OpenExternal works inside Guarded, so it throws its failures instead of showing them.
 */
#include "ui/main/window_messages.h"

#include <QUrl>
#include <exception>

#include "core/text/system_reason.h"
#include "ui/main/desktop.h"
#include "ui/main/error_text.h"

#include "core/text/errors.h"

namespace solvarin {

QMessageBox::StandardButton WindowMessages::Show(const QString& text, const QString& caption,
                                                 QMessageBox::Icon icon,
                                                 QMessageBox::StandardButtons buttons) {
    return desktop_.Message(&window_, MessageRequest{text, caption, icon, buttons});
}

void WindowMessages::ShowError(const QString& text) {
    Show(ErrorBoxText(text), kErrorCaption, QMessageBox::Critical, QMessageBox::Ok);
}

void WindowMessages::Inform(const QString& text) {
    Show(text, QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
}

bool WindowMessages::Ask(const QString& question, QWidget* over) {
    // A result other than Yes counts as a no.
    return desktop_.Message(over ? over : &window_,
                            MessageRequest{question, QStringLiteral("Pytanie:"),
                                           QMessageBox::Question,
                                           QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

void WindowMessages::Guarded(const std::function<void()>& handler) {
    // The window's edge: whatever a handler meets, the cook reads it and the window stays.
    try {
        handler();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(FailureText(e)));
    }
}

void WindowMessages::OpenExternal(const QUrl& url) {
    Guarded([&] {
        // The return leaves only the lambda. When OpenUrl gives false, a mailto address leads to
        // the mail program's message, another scheme to the browser's, which also quotes the
        // address.
        if (desktop_.OpenUrl(url))
            return;
        if (url.scheme() == u"mailto")
            throw Error("Nie znaleziono programu pocztowego: w systemie nie ma programu do "
                        "wysy\u0142ania poczty e-mail");
        throw Error("Nie znaleziono przegl\u0105darki internetowej: w systemie nie ma programu "
                    "do otwierania stron WWW (" +
                    url.toString().toStdString() + ")");
    });
}

} // namespace solvarin
