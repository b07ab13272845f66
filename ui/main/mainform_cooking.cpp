// Cooking mode from the main window: the command, the strip's button and the window.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include "ui/cooking/cooking_window.h"
#include "ui/main/desktop.h"
#include "ui/main/mainform.h"
#include "ui_mainform.h"

using namespace solvarin;

void Tmainform::CreateCookingControls() {
    Gotuj1 = new QAction(QStringLiteral("&Gotuj"), this);
    Gotuj1->setObjectName(QStringLiteral("Gotuj1"));
    Gotuj1->setShortcut(QKeySequence(Qt::Key_F11));
    Gotuj1->setToolTip(QStringLiteral("Przepis krok po kroku na ca\u0142ym ekranie, "
                                      "z minutnikami"));
    ui_->Przepis1->addSeparator();
    ui_->Przepis1->addAction(Gotuj1);

    auto* button = new QToolButton(ui_->Panel2);
    button->setObjectName(QStringLiteral("SpeedButton10"));
    button->setDefaultAction(Gotuj1);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The strip already fills the narrowest window: this button yields there rather than
    // widen the window's minimum (F11 and the menu still reach it).
    button->setMinimumWidth(1);
    // After the other recipe buttons, before the gap before the comment button.
    ui_->Panel2Layout->insertWidget(ui_->Panel2Layout->indexOf(ui_->Panel2Gap), button);
    SpeedButton10 = button;

    connect(Gotuj1, &QAction::triggered, this, &Tmainform::Gotuj1Click);
}

QWidget* Tmainform::CookingWindow() const {
    return cooking_.data();
}

void Tmainform::Gotuj1Click() {
    if (cooking_) {
        cooking_->raise();
        cooking_->activateWindow();
        return;
    }
    if (!aktualny_) {
        ShowError(QStringLiteral("Najpierw wybierz przepis"));
        return;
    }
    Guarded([this] {
        Tcookingfrm::Options options;
        options.measures = OutputMeasures();
        options.chime = katalog_.ChimeFile();
        // Through the desktop, as every other question of the program, but over cooking mode:
        // over the main window it would bring that in front of the full screen.
        options.ask = [this](QWidget* over, const QString& question) {
            return desktop_->Message(over, MessageRequest{question, QStringLiteral("Pytanie:"),
                                                          QMessageBox::Question,
                                                          QMessageBox::Yes | QMessageBox::No}) ==
                   QMessageBox::Yes;
        };
        auto* window = new Tcookingfrm(*aktualny_, kolekcja_, std::move(options), this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        cooking_ = window;
        window->showFullScreen();
        window->activateWindow();
        window->setFocus();
    });
}
