// Solvarin: a cookbook for the desktop.

#include <QApplication>

#include "main/mainform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Solvarin"));
    Tmainform mainform;
    mainform.show();
    return QApplication::exec();
}
