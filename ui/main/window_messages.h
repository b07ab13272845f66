#pragma once
// The one path by which the main window's parts speak to the cook: message boxes, the error
// box, and the addresses handed to the desktop.

#include <QMessageBox>
#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace solvarin {

class Desktop;

// Every box goes through the desktop, over the window it was made for.
class WindowMessages {
public:
    // Boxes over `window`, shown by `desktop`; both outlive this object.
    WindowMessages(Desktop& desktop, QWidget& window) : desktop_(desktop), window_(window) {}

    // Shows a message box; the button pressed.
    QMessageBox::StandardButton Show(const QString& text, const QString& caption,
                                     QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
    // Shows the standard error box ("Solvarin", error icon, OK, the full-stop rule).
    void ShowError(const QString& text);
    // Shows an information box ("Informacja:", OK).
    void Inform(const QString& text);
    // Asks a yes-or-no question ("Pytanie:") over `over` (the window when null); whether the
    // answer is yes.
    bool Ask(const QString& question, QWidget* over = nullptr);
    // Runs a handler; whatever it throws is shown in the error box and goes no further.
    void Guarded(const std::function<void()>& handler);
    // Hands the address to the browser or mail client; when nothing takes it, the error box
    // says which kind of program is missing.
    void OpenExternal(const QUrl& url);
    // The desktop the boxes go through.
    Desktop& desktop() const { return desktop_; }

private:
    Desktop& desktop_;
    QWidget& window_;
};

} // namespace solvarin
