#pragma once
// A desktop that records what the window shows and answers as the test says.

#include <QAbstractTextDocumentLayout>
#include <QStringList>
#include <QTextDocument>
#include <deque>
#include <functional>
#include <vector>

#include "ui/main/desktop.h"

namespace solvarin::test {

class FakeDesktop : public Desktop {
public:
    QMessageBox::StandardButton Message(QWidget* parent, const MessageRequest& request) override {
        messages.push_back(request);
        messageParents.push_back(parent);
        if (onMessage)
            onMessage(request);
        if (answers.empty())
            return QMessageBox::Ok;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool OpenUrl(const QUrl& url) override {
        urls.push_back(url);
        return urlHandled;
    }

    QString SaveFileName(QWidget*, const QString& previous) override {
        offeredNames.push_back(previous);
        return saveName;
    }

    QString OpenFileName(QWidget*, const QString&, const QString&, const QString& folder) override {
        openFolders.push_back(folder);
        return openName;
    }

    QString ExistingFolder(QWidget*, const QString&, const QString& folder) override {
        openFolders.push_back(folder);
        return folderName;
    }

    // The filter picked is `exportFilter`, or the dialog's first when that is empty.
    ChosenFile ExportFileName(QWidget*, const QString& previous, const QString& filter) override {
        offeredNames.push_back(previous);
        exportFilters.push_back(filter);
        return {exportName,
                exportFilter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : exportFilter};
    }

    // The dialog is answered by `onDialog`; without one it is cancelled unseen.
    int RunDialog(QDialog& dialog) override {
        ++dialogs;
        return onDialog ? onDialog(dialog) : 0;
    }

    bool Print(QWidget*, QTextDocument& document, const QString& title) override {
        ++prints;
        // Laid out as a printer lays it out, so its pictures are loaded as on paper.
        document.documentLayout()->documentSize();
        printedText = document.toPlainText();
        printedTitle = title;
        if (onPrint)
            onPrint(document);
        return true;
    }

    // The errors shown so far (caption "Solvarin").
    QStringList Errors() const {
        QStringList texts;
        for (const MessageRequest& m : messages)
            if (m.icon == QMessageBox::Critical)
                texts.push_back(m.text);
        return texts;
    }

    std::vector<MessageRequest> messages;
    std::vector<QWidget*> messageParents; // the window each message was shown over
    std::deque<QMessageBox::StandardButton> answers;
    std::function<void(const MessageRequest&)> onMessage;
    std::vector<QUrl> urls;
    bool urlHandled = true;
    QString saveName;
    QString openName;          // the answer of the open dialog
    QString folderName;        // the answer of the folder dialog
    QStringList openFolders;   // the folder each open dialog started in
    QString exportName;        // the answer of the export dialog
    QString exportFilter;      // and the filter picked with it
    QStringList exportFilters; // the filters each export dialog offered
    QStringList offeredNames;
    int prints = 0;
    std::function<int(QDialog&)> onDialog;
    int dialogs = 0;
    QString printedText;                         // the last printed document
    QString printedTitle;                        // and its name
    std::function<void(QTextDocument&)> onPrint; // looks at the document handed to the printer
};

} // namespace solvarin::test
