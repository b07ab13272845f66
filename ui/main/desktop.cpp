/*
 * Carries out the window's requests to the desktop with Qt's own dialogs and services. Each method
 * stands alone and keeps no state between calls: it builds or opens a dialog, waits for the cook
 * and returns the answer, with an empty name or false for a cancelled one. Print does the most,
 * since it has to lay out the document between the dialog and the printing.
 */
#include "ui/main/desktop.h"

#include <QDialog>

#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <utility>

#include "ui/main/paper_layout.h"

namespace solvarin {

QMessageBox::StandardButton Desktop::Message(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, parent);
    // The answers are Polish even where Qt's own translations are not installed.
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Yes, "&Tak"},
        {QMessageBox::No, "&Nie"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Anuluj"}};
    // The box has only the buttons that were asked for; button() gives null for the others, and
    // those are passed over.
    for (const auto& [which, text] : texts)
        if (QAbstractButton* button = box.button(which))
            button->setText(QString::fromUtf8(text));
    // With standard buttons exec returns the value of the one pressed, so the cast only restores
    // its type.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool Desktop::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

// The dialog does not ask before an existing file is chosen, so a name returned here may belong to
// one. ExportFileName leaves that question switched on.
QString Desktop::SaveFileName(QWidget* parent, const QString& previous) {
    return QFileDialog::getSaveFileName(parent, QString(), previous,
                                        QStringLiteral("Dokumenty HTML (*.html)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString Desktop::OpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                              const QString& folder) {
    // Qt takes the folder before the filter, the reverse of this method's own order; both are
    // strings, so a swap would compile.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Desktop::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

ChosenFile Desktop::ExportFileName(QWidget* parent, const QString& previous,
                                   const QString& filter) {
    ChosenFile chosen;
    // Qt writes the picked filter into chosen.filter, which starts empty and so asks for no
    // particular one at the start.
    chosen.name = QFileDialog::getSaveFileName(parent, QString(), previous, filter, &chosen.filter);
    return chosen;
}

bool Desktop::Print(QWidget* parent, QTextDocument& document, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog runs, so the name already belongs to the printer the cook is
    // configuring.
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Where the sheets end is known only now, on the printer the cook chose.
    KeepTheLastLineWithTheOneBefore(document, printer);
    document.print(&printer);
    return true;
}

} // namespace solvarin

int solvarin::Desktop::RunDialog(QDialog& dialog) {
    // Blocks until the dialog closes; the dialog stays the caller's, who can read its answers
    // afterwards.
    return dialog.exec();
}
