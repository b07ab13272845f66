// The search, the about box, the web link and the music: the main window's share of each.

#include <QUrl>

#include "ui/main/desktop.h"
#include "ui/main/main_settings.h"
#include "ui/main/mainform.h"
#include "ui/main/mainform_extras.h"
#include "ui_mainform.h"

// Builds the helpers that live as long as the window; the slots below mostly hand their event on
// to one of them. Each slot dereferences extras_ unchecked, so this has to run before any click,
// timer tick or ApplyStoredMusic. A search that ran ends in FillRecipeList, which shows the
// outcome in the recipe list.
void Tmainform::CreateExtras() {
    extras_ = std::make_unique<Extras>();
    extras_->search = new solvarin::SearchCommand(this);
    extras_->webLinks = std::make_unique<solvarin::WebLinks>(
        settings_->ReadProgramPage(), settings_->ReadSecondPage(),
        [this](const QUrl& url) { OpenExternal(url); });
    // The box receives a reference to the links, so webLinks must exist first. Its parent, this
    // window, deletes it, as it does the search command.
    extras_->about = new Tabout(*extras_->webLinks, this);
    extras_->music = std::make_unique<solvarin::MusicSwitch>(extras_->MPEGPlayer1, Timer1,
                                                             ui_->Aktywny1, katalog_.katalog());
    // A missing sound library is reported once; start-up goes on without music.
    Guarded([this] { extras_->MPEGPlayer1.LoadLibrary(); });
}

void Tmainform::SpeedButton1Click() {
    Guarded([this] {
        if (!extras_->search->Run(kolekcja_, CategoryCaptions()))
            return;
        // Filled first, because the row count tested next is that of the new list.
        FillRecipeList(1);
        if (ui_->ListView2->model()->rowCount() == 0)
            ShowMessage(solvarin::kNothingFoundText, solvarin::kNothingFoundCaption,
                        QMessageBox::Information, QMessageBox::Ok);
    });
}

void Tmainform::Informacje1Click() {
    extras_->about->exec();
}

void Tmainform::Image10Click() {
    extras_->webLinks->OpenProgramPage();
}

void Tmainform::Aktywny1Click() {
    Guarded([this] { extras_->music->Aktywny1Click(); });
}

void Tmainform::Timer1Timer() {
    Guarded([this] { extras_->music->Timer1Timer(); });
}

void Tmainform::SetTimer1Interval(int ms) {
    extras_->music->SetInterval(ms);
}

void Tmainform::ApplyStoredMusic() {
    Guarded([this] { extras_->music->ApplyStoredSetting(settings_->ReadPlay(0)); });
}
