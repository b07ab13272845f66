// Save, print, copy and send, and the rule that makes them available.

#include <QTextDocument>
#include <memory>

#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/desktop.h"
#include "ui/main/mail_address.h"
#include "ui/main/mainform.h"
#include "ui/main/notebook_links.h"
#include "ui/main/page_view.h"
#include "ui_mainform.h"

#include "core/render/mail_text.h"
#include "core/render/saved_page.h"
#include "core/text/errors.h"
#include "core/text/text.h"

using namespace solvarin;

// Search is not touched here, although EnableOutputCommands switches it on along with the rest:
// finding a recipe needs no page.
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
    // The menu items copy the button's real state. isEnabled is also false while a parent widget
    // is disabled, so they can stay off even after setEnabled(true).
    const bool enabled = ui_->SpeedButton3->isEnabled();
    for (QAction* item : {ui_->Wylij1, ui_->Drukuj1, ui_->Zapisz1, ui_->Kopiuj1, ui_->Szukaj1})
        item->setEnabled(enabled);
}

void Tmainform::SpeedButton3Click() {
    Guarded([this] {
        // An empty name means that the dialog was cancelled.
        const QString name = desktop_->SaveFileName(this, saveName_);
        if (name.isEmpty())
            return;
        // Kept before anything can throw, so the next dialog proposes this name even if saving
        // fails.
        saveName_ = name;
        // SavePage is given katalog_ and not the page's text, so a page file that could not be
        // written has to stop the save here.
        if (pageFileError_)
            throw Error(NoPageFileText().toStdString());
        SavePage(katalog_, DialogFilePath(name));
    });
}

void Tmainform::SpeedButton4Click() {
    // On paper the notebook's links are of no use, and the print queue names the recipe.
    const std::unique_ptr<QTextDocument> page =
        ui_->WebBrowser1->PrintableCopy(kNotebookMarkers, kNotebookIcon);
    // A page without a title of its own is printed under the one from Title().
    QString title = ui_->WebBrowser1->documentTitle();
    if (title.isEmpty())
        title = Title();
    desktop_->Print(this, *page, title);
}

void Tmainform::SpeedButton5Click() {
    ui_->WebBrowser1->copy();
}

void Tmainform::SpeedButton6Click() {
    Guarded([this] {
        if (!aktualny_)
            return;
        // Composed from the recipe itself, not from the view, so it works whatever page is shown.
        // OutputMeasures gives it the same kind of amounts as the page.
        const MailText mail = ComposeMail(*aktualny_, kolekcja_, OutputMeasures());
        const QUrl url = MailtoUrl(FromCp1250(mail.subject), FromCp1250(mail.body));
        OpenExternal(url);
    });
}

// Has its own Guarded because the callback given to the web links leads here from Image10Click,
// which has none.
void Tmainform::OpenExternal(const QUrl& url) {
    Guarded([&] {
        if (desktop_->OpenUrl(url))
            return;
        // Tested first, since a mailto address holds the whole subject and body; its message
        // leaves the address out, while the one for web pages shows it.
        if (url.scheme() == u"mailto")
            throw Error("Nie znaleziono programu pocztowego: w systemie nie ma programu do "
                        "wysy\u0142ania poczty e-mail");
        throw Error("Nie znaleziono przegl\u0105darki internetowej: w systemie nie ma programu "
                    "do otwierania stron WWW (" +
                    url.toString().toStdString() + ")");
    });
}
