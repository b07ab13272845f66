// The search, the about box, the web link and the music: each filled in as it arrives.

#include <QObject>

#include "main/mainform.h"
#include "search/search_command.h"
#include "ui_mainform.h"

// What the search dialog, the about box and the music player keep for the whole run.
struct Tmainform::Extras : QObject {
    using QObject::QObject;
};

void Tmainform::CreateExtras() {
    extras_ = new Extras(this);
}

void Tmainform::SpeedButton1Click() {
    Guarded([this] {
        // The dialog and its value lists are kept as the window's child for the whole run.
        auto* search = findChild<solvarin::SearchCommand*>(QString(), Qt::FindDirectChildrenOnly);
        if (search == nullptr)
            search = new solvarin::SearchCommand(this);
        if (!search->Run(kolekcja_, CategoryCaptions()))
            return;
        FillRecipeList(1);
        if (ui_->ListView2->model()->rowCount() == 0)
            ShowMessage(solvarin::kNothingFoundText, solvarin::kNothingFoundCaption,
                        QMessageBox::Information, QMessageBox::Ok);
    });
}

void Tmainform::Informacje1Click() {}

void Tmainform::Image10Click() {}

void Tmainform::Aktywny1Click() {}

void Tmainform::Timer1Timer() {}

void Tmainform::StartMusic() {}
