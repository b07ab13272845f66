/*
 * Adds one entry to the recipe menu and, on each click, runs the words dialog with the collection,
 * the folder and two message callbacks lent to it.
 */
#include "ui/main/words_part.h"

#include <QAction>
#include <QMenu>

#include "ui/editor/slownikfrm.h"
#include "ui/main/desktop.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

namespace solvarin {

WordsPart::WordsPart(const PartContext& context)
    : window_(context.window), kolekcja_(context.kolekcja), katalog_(context.katalog),
      messages_(context.messages) {
    // The window is the action's parent and deletes it; addAction() below only places it in the
    // menu and takes no ownership.
    Slownik1 = new QAction(QStringLiteral("S\u0142ownik &twoich s\u0142\u00F3w\u2026"), &window_);
    Slownik1->setObjectName(QStringLiteral("Slownik1"));
    Slownik1->setToolTip(QStringLiteral("Twoje s\u0142owa z ich czterema formami: poprawianie "
                                        "i usuwanie"));
    context.ui.Przepis1->addAction(Slownik1);
    connect(Slownik1, &QAction::triggered, this, &WordsPart::Slownik1Click);
}

void WordsPart::Slownik1Click() {
    SlownikSetup setup;
    setup.kolekcja = &kolekcja_;
    setup.folder = &katalog_;
    setup.showError = [this](const QString& text) { messages_.ShowError(text); };
    setup.ask = [this](QWidget& over, const QString& question) {
        return messages_.Ask(question, &over);
    };
    // The dialog is a local that is gone when this method ends, so it has to be finished by the
    // time RunDialog returns. Its signal is connected straight to this part's own.
    TSlownikFrm dialog(std::move(setup), &window_);
    connect(&dialog, &TSlownikFrm::WordsChanged, this, &WordsPart::wordsChanged);
    messages_.desktop().RunDialog(dialog);
}

} // namespace solvarin
