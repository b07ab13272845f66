#pragma once
// Kitchen amounts of a collection's ingredient lines: what the dictionaries and the items allow.

#include <string_view>

#include "core/kitchen/kitchen_amount.h"
#include "core/model/collection.h"

namespace solvarin {

// True for the ingredient keys a cook counts only whole: jajko, żółtko, białko (from the shell)
// and goździki (a spice, never a part of a clove).
bool ComesWhole(std::string_view ingredient);

// KitchenAmount of `exact` of `unit` for a line of `ingredient`, choosing only units the unit
// dictionary of `dicts` has (the written unit always stays possible); what ComesWhole in szt.
// comes whole, at least one (no cook measures a quarter of a yolk or half a clove), except
// exactly half an egg (jajko): 1/2 with the note "(rozmącić i odmierzyć połowę)".
KitchenMeasure LineKitchenAmount(const TIlosc& exact, std::string_view unit,
                                 std::string_view ingredient, const TKolekcja& dicts);

} // namespace solvarin
