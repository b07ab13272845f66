/*
 * Puts the two-version question in one message box and maps the pressed button to a VersionChoice,
 * changing no recipe itself.
 */
#include "ui/main/version_choice.h"

#include "ui/main/window_messages.h"

namespace solvarin {

VersionChoice ChooseVersion(WindowMessages& messages, const QString& title,
                            const QString& copyName) {
    // The two-argument arg() fills both markers in one pass, so a title that itself contains "%2"
    // stays as written; "%1" stands twice and gets the title both times.
    const QString text =
        QStringLiteral("Przepis \u201E%1\u201D ma dwie wersje: t\u0119 z folderu przepisu i "
                       "drug\u0105, zapisan\u0105 na innym urz\u0105dzeniu (%2).\n\n"
                       "Tak: zostaje ta wersja.\nNie: zostaje druga wersja.\n"
                       "Tak dla wszystkich: zostaj\u0105 obie, druga pod tytu\u0142em "
                       "\u201E%1 (2)\u201D.\nAnuluj: nic si\u0119 nie zmienia.")
            .arg(title, copyName);
    switch (messages.Show(text, QStringLiteral("Dwie wersje"), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll |
                              QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return VersionChoice::Mine;
    case QMessageBox::No:
        return VersionChoice::Other;
    case QMessageBox::YesToAll:
        return VersionChoice::Both;
    default:
        // Cancel and any other result end here, so no version is picked by default.
        return VersionChoice::Undecided;
    }
}

} // namespace solvarin
