#pragma once
// The nutrition block's switch and the nutrition table the page and the search judge by.

#include <QObject>
#include <optional>

#include "core/model/program_folder.h"
#include "core/nutrition/nutrition_table.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

// Owns the "&Wartości odżywcze" switch of "&Przepis" (after "Miary kuchenne") and the table
// read from the program folder once per loading of the collection.
class NutritionPart : public QObject {
    Q_OBJECT
public:
    // The switch as stored; no table until LoadTable.
    explicit NutritionPart(const PartContext& context);

    // Reads the folder's table; a missing or damaged one leaves none, and pages then show
    // without the block.
    void LoadTable();
    // The table read last, or null; valid until the next LoadTable.
    const NutritionTable* Table() const { return table_ ? &*table_ : nullptr; }
    // Whether the block is shown.
    bool NutritionShown() const { return on_; }
    // `options` with the block as the switch and the table allow: computed from the table
    // read at loading, or the placeholder emptied (the file is never read for a page).
    PageOptions WithNutrition(PageOptions options) const;

    // The switch: stored, and the recipe page rendered again in place.
    void Wartosciodzywcze1Click(bool on);

signals:
    // The switch changed: the recipe page, when it is the one shown, is to be rendered again.
    void renderAgain();

private:
    Ui::mainform& ui_;
    const ProgramFolder& katalog_;
    MainSettings& settings_;
    WindowMessages& messages_;
    bool on_ = true;
    std::optional<NutritionTable> table_;
    QAction* Wartosciodzywcze1 = nullptr;
};

} // namespace solvarin
