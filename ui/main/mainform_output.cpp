// Save, print, copy and send, and the rule that makes them available.

#include <QFile>

#include "common/cp1250_text.h"
#include "main/desktop.h"
#include "main/mail_address.h"
#include "main/mainform.h"
#include "ui_mainform.h"

#include "render/mail_text.h"
#include "render/saved_page.h"
#include "text/errors.h"
#include "text/text.h"

using namespace solvarin;

void Tmainform::DisableOutputCommands() {
    for (QToolButton* button : {ui_->SpeedButton7, ui_->SpeedButton3, ui_->SpeedButton4,
                                ui_->SpeedButton5, ui_->SpeedButton6})
        button->setEnabled(false);
    const bool enabled = ui_->SpeedButton3->isEnabled();
    for (QAction* item : {ui_->Wylij1, ui_->Drukuj1, ui_->Zapisz1, ui_->Kopiuj1})
        item->setEnabled(enabled);
}

void Tmainform::EnableOutputCommands() {
    for (QToolButton* button : {ui_->SpeedButton7, ui_->SpeedButton1, ui_->SpeedButton3,
                                ui_->SpeedButton4, ui_->SpeedButton5, ui_->SpeedButton6})
        button->setEnabled(true);
    const bool enabled = ui_->SpeedButton3->isEnabled();
    for (QAction* item : {ui_->Wylij1, ui_->Drukuj1, ui_->Zapisz1, ui_->Kopiuj1, ui_->Szukaj1})
        item->setEnabled(enabled);
}

void Tmainform::SpeedButton3Click() {
    Guarded([this] {
        const QString name = desktop_->SaveFileName(this, saveName_);
        if (name.isEmpty())
            return;
        saveName_ = name;
        if (pageFileError_)
            throw Error(NoPageFileText().toStdString());
        SavePage(katalog_, std::filesystem::path(QFile::encodeName(name).toStdString()));
    });
}

void Tmainform::SpeedButton4Click() {
    desktop_->Print(this, *ui_->WebBrowser1);
}

void Tmainform::SpeedButton5Click() {
    ui_->WebBrowser1->copy();
}

void Tmainform::SpeedButton6Click() {
    Guarded([this] {
        if (!aktualny_)
            return;
        const MailText mail = ComposeMail(*aktualny_, kolekcja_, OutputMeasures());
        const QUrl url = MailtoUrl(FromCp1250(mail.subject), FromCp1250(mail.body));
        if (!desktop_->OpenUrl(url))
            throw Error("Nie znaleziono programu pocztowego: w systemie nie ma programu do "
                        "wysy\u0142ania poczty e-mail");
    });
}
