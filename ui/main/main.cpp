// Solvarin: a cookbook for the desktop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "core/model/folder_choice.h"
#include "core/text/errors.h"
#include "ui/main/error_text.h"
#include "ui/main/mainform.h"
#include "ui/main/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The name, not the display name: Qt appends a display name to every window's caption,
    // and the dialogs' captions ("Pytanie:", "Szukaj:") stand alone.
    QApplication::setApplicationName(QStringLiteral("Solvarin"));
    // Every text of the program is Polish, the system's dialogs included, whatever the
    // desktop's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MainformSetup setup;
    try {
        // By the file system's bytes: Qt gives no folder at all for a name that is no text.
        setup.folder = solvarin::ChooseProgramFolder(solvarin::RunningExecutable().parent_path(),
                                                     solvarin::ProcessEnvironment());
    } catch (const solvarin::Error& e) {
        QMessageBox::critical(nullptr, solvarin::kErrorCaption,
                              solvarin::ErrorBoxText(QString::fromUtf8(e.what())));
        return 1;
    }
    // Two programs on one folder would share its page file and store each other's pages. The
    // lock is taken before the window reads anything; a read-only folder starts unprotected.
    solvarin::SingleInstance instance(setup.folder->LockFile());
    if (instance.TryClaim() == solvarin::SingleInstance::Claim::AnotherRuns) {
        instance.AskToRaise();
        return 0;
    }
    Tmainform mainform(std::move(setup));
    QObject::connect(&instance, &solvarin::SingleInstance::raiseRequested, &mainform,
                     [&mainform] { solvarin::BringToFront(mainform); });
    mainform.show();
    return QApplication::exec();
}
