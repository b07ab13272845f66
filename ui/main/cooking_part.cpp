#include "ui/main/cooking_part.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include "ui/cooking/cooking_window.h"
#include "ui/main/current_recipe.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

namespace solvarin {

CookingPart::CookingPart(const PartContext& context)
    : window_(context.window), kolekcja_(context.kolekcja), current_(context.current),
      katalog_(context.katalog), messages_(context.messages) {
    Gotuj1 = new QAction(QStringLiteral("&Gotuj"), &window_);
    Gotuj1->setObjectName(QStringLiteral("Gotuj1"));
    Gotuj1->setShortcut(QKeySequence(Qt::Key_F11));
    Gotuj1->setToolTip(QStringLiteral("Przepis krok po kroku na ca\u0142ym ekranie, "
                                      "z minutnikami"));
    context.ui.Przepis1->addSeparator();
    context.ui.Przepis1->addAction(Gotuj1);

    auto* button = new QToolButton(context.ui.Panel2);
    button->setObjectName(QStringLiteral("SpeedButton10"));
    button->setDefaultAction(Gotuj1);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The strip already fills the narrowest window: this button yields there rather than
    // widen the window's minimum (F11 and the menu still reach it).
    button->setMinimumWidth(1);
    // After the other recipe buttons, before the gap before the comment button.
    context.ui.Panel2Layout->insertWidget(context.ui.Panel2Layout->indexOf(context.ui.Panel2Gap),
                                          button);

    connect(Gotuj1, &QAction::triggered, this, &CookingPart::Gotuj1Click);
}

void CookingPart::UpdateCookingCommand() {
    Gotuj1->setEnabled(current_.Get() != nullptr);
}

void CookingPart::SetMeasures(std::function<Measures()> measures) {
    measures_ = std::move(measures);
}

void CookingPart::SetPhoto(std::function<std::optional<std::filesystem::path>(std::size_t)> photo) {
    photo_ = std::move(photo);
}

void CookingPart::Gotuj1Click() {
    messages_.Guarded([this] {
        if (cooking_) {
            cooking_->raise();
            cooking_->activateWindow();
            return;
        }
        const TPrzepis* recipe = current_.Get();
        if (!recipe) {
            messages_.ShowError(QStringLiteral("Najpierw wybierz przepis"));
            return;
        }
        solvarin::CookingWindow::Options options;
        options.measures = measures_ ? measures_() : Measures::AsWritten;
        options.chime = katalog_.ChimeFile();
        if (const std::optional<std::size_t> position = current_.Position(); position && photo_)
            options.photo = photo_(*position).value_or(std::filesystem::path());
        // Through the desktop, as every other question of the program, but over cooking mode:
        // over the main window it would bring that in front of the full screen.
        options.ask = [this](QWidget* over, const QString& question) {
            return messages_.Ask(question, over);
        };
        auto* window =
            new solvarin::CookingWindow(*recipe, kolekcja_, std::move(options), &window_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        cooking_ = window;
        window->showFullScreen();
        window->activateWindow();
        window->setFocus();
    });
}

} // namespace solvarin
