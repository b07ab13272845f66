/*
 * Scales one ingredient line and returns its quantity, unit word and name, with the word forms
 * chosen for the amount finally shown.
 */
#include "core/render/ingredient_cells.h"

#include "core/kitchen/line_kitchen_amount.h"
#include "core/words/word_forms.h"

namespace solvarin {

IngredientCells LineCells(const TSkladnik& line, const TIlosc& factor, const TKolekcja& dicts,
                          Measures measures) {
    TIlosc q = line.ilosc;
    q.Multiply(factor);
    // A zero quantity skips the kitchen measure even in kitchen mode.
    if (measures == Measures::AsWritten || q.IsZero())
        return {q.Written(), UnitWord(q, &line, dicts), IngredientWord(q, line, dicts)};

    const KitchenMeasure measured = LineKitchenAmount(q, line.jednostka, line.nazwa, dicts);
    // A copy, since the caller's line is const and the words must suit the measured unit.
    TSkladnik shown = line;
    shown.jednostka = measured.unit;
    if (shown.jednostka == "szt.") {
        std::string counted = CountedWord(measured.amount, shown, dicts);
        // Without a counted form the line falls through and keeps its unit.
        if (!counted.empty()) {
            if (!measured.note.empty())
                counted += " " + measured.note;
            return {measured.amount.Written(), {}, std::move(counted)};
        }
    }
    return {measured.amount.Written(), UnitWord(measured.amount, &shown, dicts),
            IngredientWord(measured.amount, shown, dicts)};
}

} // namespace solvarin
