#pragma once
// "Słownik…": the cook's own words window, opened from the recipe menu.

#include <QObject>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

// Owns the menu item that opens the own words window over the main window.
class WordsPart : public QObject {
    Q_OBJECT
public:
    // The item added at the end of "&Przepis", after the own recipes' commands.
    explicit WordsPart(const PartContext& context);

    // "Słownik &twoich słów…": the own words window, modal; wordsChanged after each correction or
    // removal.
    void Slownik1Click();

signals:
    // An own word was corrected or removed: a shown page may use it.
    void wordsChanged();

private:
    QWidget& window_;
    TKolekcja& kolekcja_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    QAction* Slownik1 = nullptr;
};

} // namespace solvarin
