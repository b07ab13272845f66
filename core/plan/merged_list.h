#pragma once
// The merged shopping list of several recipes: every ingredient once, its amounts summed exactly.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/quantity/unit_family.h"

namespace solvarin {

// One recipe of a plan and the portions it is planned for (1 and up).
struct PlannedRecipe {
    const TPrzepis* recipe = nullptr;
    int64_t portions = 1;
};

// One total of a merged line: the exact amount and the unit key it is written in.
struct MergedAmount {
    TIlosc ilosc;
    std::string jednostka;
    friend bool operator==(const MergedAmount&, const MergedAmount&) = default;
};

// One ingredient of the merged list.
struct MergedLine {
    std::string nazwa; // the ingredient name as first met
    // One total per unit family (or per unit outside the families), in order of first
    // appearance; empty when no line of the ingredient carried a quantity.
    std::vector<MergedAmount> amounts;
    std::string jednostka; // without amounts: the unit of the first line, as stored
    std::string uwagi;     // the distinct remarks in order of first appearance, joined by "; "
    friend bool operator==(const MergedLine&, const MergedLine&) = default;
};

// The list, lines in Polish alphabetical order of their names.
struct MergedList {
    std::vector<MergedLine> lines;
    // Titles of planned recipes without ingredient lines (their ingredients are in the
    // description), in plan order, each once.
    std::vector<std::string> withoutLines;
    // Lines of ingredients the cook has at home (SetApartAtHome), in the same order.
    std::vector<MergedLine> atHome;
};

// Scales every line of every planned recipe by portions / porcje (1 when porcje is zero;
// a product beyond 64 bits is no quantity, as on the recipe page) and merges: lines whose
// names are equal under the ASCII rule are one ingredient; its quantities in units of one
// family are summed exactly and written in the family's best unit (BestUnit), quantities in
// one unit outside the families are summed in it; quantities of different families stay
// side by side. Lines without a quantity add nothing when the ingredient has a quantity
// elsewhere and make it listed once otherwise. A sum that would leave 64 bits is not formed:
// the amount stays a total of its own on the same line.
MergedList MergeShoppingList(std::span<const PlannedRecipe> plan);

// Moves the lines whose ingredient is among `pantry` (names compared under the ASCII rule, as
// the dictionary compares them) from `lines` to `atHome`, keeping their order and amounts.
void SetApartAtHome(MergedList& list, const std::vector<std::string>& pantry);

// The unit a family's total `inBase` (counted in the family's counting unit) is written in:
// `onlyUnit` when every summed line was written in that one unit; otherwise the largest unit
// of the family in which the total is at least 1 and a whole number or halves, thirds or
// quarters ("20 dag + 150 g" gives 35 dag, "1 kg + 500 g" gives 1 1/2 kg); otherwise the
// family's smallest unit.
std::string_view BestUnit(const UnitFamily& family, const TIlosc& inBase,
                          std::string_view onlyUnit);

// The table of the merged list, one text without line breaks: "<table>", one row per line,
// "</table>". A row holds the amount, the unit word and the ingredient's form (UnitWord and
// IngredientWord of the total), then a remark cell when there are remarks; a line with totals
// in several families writes the further ones after the first unit word ("2 | szt. + 200 g |
// cebuli"), the ingredient's form following the last total. With `kitchen` every total is
// first turned into the amount a cook measures (KitchenAmount), after the summing.
std::string MergedTable(const MergedList& list, const TKolekcja& dicts, bool kitchen = false);

// The same table of the lines the cook has at home.
std::string AtHomeTable(const MergedList& list, const TKolekcja& dicts, bool kitchen = false);

// One line as the table's row reads, in one text: the amount, the unit words and the
// ingredient's form joined by spaces (the empty left out), the remarks after them in
// parentheses ("2 1/2 szklanki mleka (zimnego)"). Windows-1250.
std::string MergedLineText(const MergedLine& line, const TKolekcja& dicts, bool kitchen = false);

} // namespace solvarin
