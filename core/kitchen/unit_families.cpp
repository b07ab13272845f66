#include "kitchen/unit_families.h"

namespace solvarin {

namespace {

// Largest first within a family: the rule looks for the largest unit that reads well. The
// promotion points keep a recipe's own unit until a larger one is plainly better: a kilogram
// from 1000 g, a litre from 1000 ml, a glass from half a glass of spoons, a spoon from three
// teaspoons. A recipe in grams never turns into dekagrams.
constexpr FamilyUnit kUnits[] = {
    {UnitFamily::Mass, "kg", 1000, 1000, {Grid::Quarters, Grid::Quarters}},
    {UnitFamily::Mass, "dag", 10, 0, {Grid::Whole, Grid::Whole}},
    {UnitFamily::Mass, "g", 1, 0, {Grid::Metric, Grid::Metric}},
    {UnitFamily::Volume, "l", 1000, 1000, {Grid::Quarters, Grid::Quarters}},
    {UnitFamily::Volume, "ml", 1, 0, {Grid::Metric, Grid::Metric}},
    {UnitFamily::KitchenMeasure, "szklanka", 250, 125, {Grid::Quarters, Grid::Quarters}},
    {UnitFamily::KitchenMeasure,
     "\xB3y\xBF"
     "ka",
     15,
     15,
     {Grid::Halves, Grid::Halves}},
    {UnitFamily::KitchenMeasure,
     "\xB3y\xBF"
     "eczka",
     5,
     0,
     {Grid::Halves, Grid::Quarters}},
};

} // namespace

const FamilyUnit* FindFamilyUnit(std::string_view key) {
    for (const FamilyUnit& u : kUnits)
        if (u.key == key)
            return &u;
    return nullptr;
}

std::span<const FamilyUnit> UnitsOf(UnitFamily family) {
    std::size_t first = 0;
    while (first < std::size(kUnits) && kUnits[first].family != family)
        ++first;
    std::size_t last = first;
    while (last < std::size(kUnits) && kUnits[last].family == family)
        ++last;
    return std::span<const FamilyUnit>(kUnits).subspan(first, last - first);
}

std::optional<TIlosc> ConvertUnit(const TIlosc& q, std::string_view from, std::string_view to) {
    if (from == to)
        return q;
    const FamilyUnit* a = FindFamilyUnit(from);
    const FamilyUnit* b = FindFamilyUnit(to);
    if (a == nullptr || b == nullptr || a->family != b->family)
        return std::nullopt;
    TIlosc ratio{a->size, b->size, false};
    ratio.Reduce();
    TIlosc out = q;
    out.Multiply(ratio);
    return out;
}

} // namespace solvarin
