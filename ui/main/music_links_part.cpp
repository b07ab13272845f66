/*
 * Builds the window's music, timer, web links and about box and wires them to the form. The
 * constructor makes them in the order in which they need each other. Later the clicks and timer
 * ticks arrive in short slots that pass the work to the music switch, the web links or the about
 * box, inside Guarded so that a failure is reported.
 */
#include "ui/main/music_links_part.h"

#include <QTimer>
#include <QUrl>

#include "ui/about/about.h"
#include "ui/about/web_links.h"
#include "ui/main/main_settings.h"
#include "ui/main/window_messages.h"
#include "ui/music/music_switch.h"
#include "ui_mainform.h"

namespace solvarin {

namespace {

constexpr int kTimer1DesignInterval = 1000;

} // namespace

MusicLinksPart::MusicLinksPart(const PartContext& context)
    : settings_(context.settings), messages_(context.messages) {
    Timer1 = new QTimer(&context.window);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimer1DesignInterval);
    // The tick slot uses music_ without a check; ticks are delivered by the event loop, so none
    // arrives before music_ is made below.
    Timer1->start();
    connect(Timer1, &QTimer::timeout, this, &MusicLinksPart::Timer1Timer);
    connect(context.ui.Aktywny1, &QAction::triggered, this, &MusicLinksPart::Aktywny1Click);
    connect(context.ui.Informacje1, &QAction::triggered, this, &MusicLinksPart::Informacje1Click);
    connect(context.ui.Image10, &QToolButton::clicked, this, &MusicLinksPart::Image10Click);
    webLinks_ =
        std::make_unique<WebLinks>(settings_.ReadProgramPage(), settings_.ReadSecondPage(),
                                   [this](const QUrl& url) { messages_.OpenExternal(url); });
    // webLinks_ is dereferenced here, so it has to be made first.
    about_ = new Tabout(*webLinks_, &context.window);
    music_ = std::make_unique<MusicSwitch>(MPEGPlayer1, Timer1, context.ui.Aktywny1,
                                           context.katalog.katalog());
    // Done last, so that a failed load finds the other members already built.
    messages_.Guarded([this] { MPEGPlayer1.LoadLibrary(); });
}

MusicLinksPart::~MusicLinksPart() {
    music_.reset();
}

void MusicLinksPart::ApplyStoredMusic() {
    messages_.Guarded([this] { music_->ApplyStoredSetting(settings_.ReadPlay(0)); });
}

int MusicLinksPart::SettingToStore() const {
    return music_->SettingToStore();
}

void MusicLinksPart::SetTimer1Interval(int ms) {
    music_->SetInterval(ms);
}

void MusicLinksPart::Aktywny1Click() {
    messages_.Guarded([this] { music_->Aktywny1Click(); });
}

void MusicLinksPart::Timer1Timer() {
    messages_.Guarded([this] { music_->Timer1Timer(); });
}

void MusicLinksPart::Informacje1Click() {
    messages_.Guarded([this] { about_->exec(); });
}

void MusicLinksPart::Image10Click() {
    messages_.Guarded([this] { webLinks_->OpenProgramPage(); });
}

} // namespace solvarin
