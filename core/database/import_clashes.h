#pragma once
// Which recipes of an imported file meet a title the collection has, and what becomes of each
// recipe of the file once the cook has chosen: nothing is refused whole for one title.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/model/clash_choice.h"
#include "core/model/collection.h"

namespace solvarin {

// A recipe of the file whose title the collection has already.
struct ImportClash {
    std::size_t imported; // its index in the file
    std::size_t position; // the collection's recipe of that title (the own one when there is)
    bool own;             // that recipe is the cook's own, so the file's version may replace it
    friend bool operator==(const ImportClash&, const ImportClash&) = default;
};

// `tytul` (Windows-1250) when no recipe of the collection has it, else the free title the
// second version takes (SecondVersionTitle: "Tytuł (2)", or the first free number after).
std::string FreeTitle(const TKolekcja& kolekcja, const std::string& tytul);

// The clashes of the file's recipes with the collection, in the file's order.
std::vector<ImportClash> FindImportClashes(const TKolekcja& kolekcja, const TKolekcja& imported);

// The cook's choice per clash, by the index of the recipe in the file.
using ImportChoices = std::map<std::size_t, ClashChoice>;

// What becomes of one recipe of the file.
struct ImportAction {
    enum Step { Add, Replace, AddRenamed, Skip } step = Skip;
    std::size_t position = TWlasne::kNone; // Replace: the own recipe replaced
    std::string tytul;                     // the title it is saved under (Windows-1250)
    friend bool operator==(const ImportAction&, const ImportAction&) = default;
};

// One action per recipe of the file, in order: a free title is added; a clash follows its
// choice (none given, KeepMine and Skip skip it; TakeNew replaces an own recipe once and skips
// where the recipe is not the cook's own; KeepBoth adds it under SecondVersionTitle's free
// title, skipped when that title would be too long); a title an earlier recipe of the file
// took is skipped.
std::vector<ImportAction> PlanImport(const TKolekcja& kolekcja, const TKolekcja& imported,
                                     const ImportChoices& choices);

// Invariant: added + replaced + keptBoth + skipped.size() is the number of the file's recipes.
struct ImportOutcome {
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t keptBoth = 0;
    std::vector<std::string> skipped;   // the titles not taken, in the file's order (Windows-1250)
    std::size_t shown = TWlasne::kNone; // the first recipe added, else the first replaced
};

// The one message that says what an import did (UTF-8): "Dodano przepisy do moich przepisów:
// N." and, when anything else happened, how many were replaced, kept beside the cook's and
// skipped.
std::string ImportReport(const ImportOutcome& outcome);

} // namespace solvarin
