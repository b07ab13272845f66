// The search, the about box, the web link and the music: each filled in as it arrives.

#include <QObject>

#include "main/mainform.h"
#include "ui_mainform.h"

// What the search dialog, the about box and the music player keep for the whole run.
struct Tmainform::Extras : QObject {
    using QObject::QObject;
};

void Tmainform::CreateExtras() {
    extras_ = new Extras(this);
}

void Tmainform::SpeedButton1Click() {}

void Tmainform::Informacje1Click() {}

void Tmainform::Image10Click() {}

void Tmainform::Aktywny1Click() {}

void Tmainform::Timer1Timer() {}

void Tmainform::StartMusic() {}
