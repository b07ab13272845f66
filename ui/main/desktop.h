#pragma once
// What the main window asks of the desktop: message boxes, the save dialog, the printer and
// the handlers of web and mail addresses. Tests put a recording double in its place.

#include <QMessageBox>
#include <QString>
#include <QUrl>

class QDialog;
class QTextDocument;
class QWidget;

namespace solvarin {

// One message box: its text, caption, icon and buttons.
struct MessageRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// A file name the cook chose and the filter picked with it; an empty name: cancelled.
struct ChosenFile {
    QString name;
    QString filter;
};

// The real desktop; every member may be overridden.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows the message box modally; the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, const MessageRequest& request);

    // Hands the address to the user's browser or mail client; false when nothing takes it.
    virtual bool OpenUrl(const QUrl& url);

    // Asks for a file name, offering `previous`; empty when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const QString& previous);

    // Asks for a file to open among `filter` ("Strony (*.html);;..."), the dialog's caption
    // saying what to do first, opened in `folder` (empty: the dialog's own choice); empty when
    // the user cancels.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& folder);

    // Asks for an existing folder, the dialog's caption saying what for, opened in `folder`;
    // empty when the user cancels.
    virtual QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder);

    // Asks for a file name to write among `filter` ("A (*.json);;B (*.xml)", the first picked
    // at the start), offering `previous`; the name as typed and the filter picked.
    virtual ChosenFile ExportFileName(QWidget* parent, const QString& previous,
                                      const QString& filter);

    // Runs a dialog of the window modally (the recipe editor, the four forms of a word); its
    // result.
    virtual int RunDialog(QDialog& dialog);

    // Runs the print dialog, then prints the document under the name `title` (the print
    // queue's document name), its last line kept on the sheet of the line before it; false
    // when the user cancels.
    virtual bool Print(QWidget* parent, QTextDocument& document, const QString& title);
};

} // namespace solvarin
