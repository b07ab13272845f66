#include "core/kitchen/kitchen_amount.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/quantity/unit_family.h"

namespace solvarin {

namespace {

// How a shown amount of a unit is stepped.
enum class Grid {
    Metric,   // whole units, 5 from 100 and 10 from 500 (grams, millilitres)
    Whole,    // whole numbers
    Halves,   // multiples of 1/2
    Quarters, // multiples of 1/4
};

// How each unit of a family is shown. promoteAt: the amount in the family's counting unit
// from which a smaller unit's amount is shown in this one (0: never). The promotion points
// keep a recipe's own unit until a larger one is plainly better: a kilogram from 1000 g, a
// litre from 1000 ml, a glass from half a glass of spoons, a spoon from three teaspoons; a
// recipe in grams never turns into dekagrams. grids: tried in order. measured: the
// denominators (as bits) of the amounts a cook measures in this unit as they are, such as a
// third of a glass or whole grams; such an amount is never rounded into another unit.
struct FamilySteps {
    std::string_view key;
    int64_t promoteAt;
    Grid grids[2];
    unsigned measured;
};

constexpr unsigned Denominators(std::initializer_list<int> ds) {
    unsigned bits = 0;
    for (int d : ds)
        bits |= 1u << d;
    return bits;
}
constexpr unsigned kWholeOnly = Denominators({1});
constexpr unsigned kQuartered = Denominators({1, 2, 4});

constexpr FamilySteps kFamilySteps[] = {
    {"kg", 1000, {Grid::Quarters, Grid::Quarters}, kQuartered},
    {"dag", 0, {Grid::Whole, Grid::Whole}, kWholeOnly},
    {"g", 0, {Grid::Metric, Grid::Metric}, kWholeOnly},
    {"l", 1000, {Grid::Quarters, Grid::Quarters}, kQuartered},
    {"ml", 0, {Grid::Metric, Grid::Metric}, kWholeOnly},
    {"szklanka", 125, {Grid::Quarters, Grid::Quarters}, Denominators({1, 2, 3, 4})},
    {"\xB3y\xBF"
     "ka",
     15,
     {Grid::Halves, Grid::Halves},
     Denominators({1, 2})},
    {"\xB3y\xBF"
     "eczka",
     0,
     {Grid::Halves, Grid::Quarters},
     kQuartered},
};

// A family unit without steps of its own is shown in quarters and never promoted to.
constexpr FamilySteps kOtherFamilyUnit = {"", 0, {Grid::Quarters, Grid::Quarters}, kQuartered};

const FamilySteps& StepsOf(std::string_view key) {
    for (const FamilySteps& s : kFamilySteps)
        if (s.key == key)
            return s;
    return kOtherFamilyUnit;
}

// Units that come whole: half a clove or a third of a pinch is not something a cook measures.
// szczypta, ząbek, liść, plaster, kromka, gałązka, płat, kawałek, ziarno, łodyga, baldach,
// gwiazdka, in Windows-1250.
constexpr std::string_view kWholeUnits[] = {
    "szczypta",
    "z\xB9"
    "bek",
    "li\x9C\xE6",
    "plaster",
    "kromka",
    "ga\xB3\xB9zka",
    "p\xB3"
    "at",
    "kawa\xB3"
    "ek",
    "ziarno",
    "\xB3"
    "odyga",
    "baldach",
    "gwiazdka",
};
constexpr std::string_view kPieces = "szt.";

// Values past this bound are left as they are; below it every product here fits in 128 bits.
constexpr int64_t kLargest = int64_t{1} << 32;

// A positive exact fraction for the arithmetic of this file. Invariant: n >= 0, d > 0.
struct Frac {
    __int128 n;
    __int128 d;
};

Frac Times(Frac a, int64_t k) {
    return {a.n * k, a.d};
}
Frac Over(Frac a, int64_t k) {
    return {a.n, a.d * k};
}
bool Less(Frac a, Frac b) {
    return a.n * b.d < b.n * a.d;
}
// |a - b| as a fraction over a.d * b.d.
Frac Distance(Frac a, Frac b) {
    const __int128 x = a.n * b.d, y = b.n * a.d;
    return {x > y ? x - y : y - x, a.d * b.d};
}
// Shown within an eighth of the exact value: 8 |s - e| <= e, over the common denominator.
bool Honest(Frac shown, Frac exact) {
    const Frac gap = Distance(shown, exact);
    return 8 * gap.n <= exact.n * shown.d;
}

// The nearest multiple of 1/m, halves rounded up.
Frac NearestPart(Frac v, int64_t m) {
    const __int128 k = (2 * v.n * m + v.d) / (2 * v.d);
    return {k, m};
}
// The nearest multiple of `step` (whole), halves rounded up.
Frac NearestMultiple(Frac v, int64_t step) {
    const __int128 k = (2 * v.n + step * v.d) / (2 * step * v.d);
    return {k * step, 1};
}

int64_t MetricStep(Frac v) {
    if (Less(v, {100, 1}))
        return 1;
    if (Less(v, {500, 1}))
        return 5;
    return 10;
}

Frac Round(Frac v, Grid grid) {
    switch (grid) {
    case Grid::Metric:
        return NearestMultiple(v, MetricStep(v));
    case Grid::Whole:
        return NearestPart(v, 1);
    case Grid::Halves:
        return NearestPart(v, 2);
    case Grid::Quarters:
        return NearestPart(v, 4);
    }
    return v;
}

// The finest step of a grid, used as the floor of a family's smallest unit.
Frac FinestStep(Grid grid) {
    switch (grid) {
    case Grid::Metric:
    case Grid::Whole:
        return {1, 1};
    case Grid::Halves:
        return {1, 2};
    case Grid::Quarters:
        return {1, 4};
    }
    return {1, 1};
}

Frac AtLeast(Frac v, Frac floor) {
    return Less(v, floor) ? floor : v;
}

// Whether v is a whole number of the parts whose denominators `bits` holds.
bool Measured(Frac v, unsigned bits) {
    for (int d = 1; d <= 4; ++d)
        if ((bits & (1u << d)) != 0 && (v.n * d) % v.d == 0)
            return v.n > 0;
    return false;
}

// Within what a cook may be told instead of the exact amount: 2/3 e <= s <= 3/2 e.
bool WithinBound(Frac shown, Frac exact) {
    const __int128 s = shown.n * exact.d, e = exact.n * shown.d;
    return 2 * s <= 3 * e && 3 * s >= 2 * e;
}

// The first of `candidates` within the bound of `exact`, else `exact` itself: an amount
// the cook can be told honestly beats one that reads well.
Frac FirstWithinBound(Frac exact, std::initializer_list<Frac> candidates) {
    for (Frac c : candidates)
        if (c.n > 0 && WithinBound(c, exact))
            return c;
    return exact;
}

constexpr std::string_view kPinch = "szczypta";
constexpr std::string_view kTeaspoon = "\xB3y\xBF"
                                       "eczka";

struct Shown {
    Frac amount;
    std::string_view unit;
};

// An amount a cook measures as written stays in its unit; only a larger unit from its
// promotion point that shows exactly the same as one of its own steps replaces it (three
// teaspoons are one tablespoon, 1250 g are 1 1/4 kg). Rounding it into another unit would
// turn a measurable amount into one that is not (a third of a glass into 5 1/2 spoons).
Shown AsMeasured(Frac exact, const UnitFamily& family, std::string_view own,
                 const UnitAvailable& available) {
    const int64_t ownSize = *UnitSize(own);
    const Frac base = Times(exact, ownSize);
    for (auto u = family.units.rbegin(); u != family.units.rend() && u->size > ownSize; ++u) {
        const FamilySteps& steps = StepsOf(u->nazwa);
        if (steps.promoteAt == 0 || Less(base, {steps.promoteAt, 1}))
            continue;
        if (available && !available(u->nazwa))
            continue;
        const Frac value = Over(base, u->size);
        if (Measured(value, steps.measured))
            return {value, u->nazwa};
    }
    return {exact, own};
}

// The largest unit of the family that shows the amount honestly; a larger unit than the
// recipe's own only from its promotion point. The smallest unit takes what is left, within
// the bound; below the finest spoon step that is a pinch. Units `available` refuses are
// passed over; when that leaves no honest one, the amount stays exact in the written unit,
// since a unit the dictionary lacks would print without its forms.
Shown FamilyAmount(Frac exact, const UnitFamily& family, std::string_view own,
                   const UnitAvailable& available) {
    if (Measured(exact, StepsOf(own).measured))
        return AsMeasured(exact, family, own, available);
    const int64_t ownSize = *UnitSize(own);
    const Frac base = Times(exact, ownSize);
    bool passedOver = false;
    // The family lists its units smallest first; look from the largest down.
    for (auto u = family.units.rbegin(); u != family.units.rend(); ++u) {
        const FamilySteps& steps = StepsOf(u->nazwa);
        const bool larger = u->size > ownSize;
        if (larger && (steps.promoteAt == 0 || Less(base, {steps.promoteAt, 1})))
            continue;
        if (u->nazwa != own && available && !available(u->nazwa)) {
            passedOver = true;
            continue;
        }
        const Frac value = Over(base, u->size);
        for (Grid grid : steps.grids) {
            const Frac r = Round(value, grid);
            if (r.n > 0 && Honest(r, value))
                return {r, u->nazwa};
        }
    }
    if (passedOver)
        return {exact, own};
    const FamilyUnit& smallest = family.units.front();
    const Grid finest = StepsOf(smallest.nazwa).grids[1];
    const Frac value = Over(base, smallest.size);
    const Frac r = AtLeast(Round(value, finest), FinestStep(finest));
    if (WithinBound(r, value))
        return {r, smallest.nazwa};
    if (smallest.nazwa == kTeaspoon && (!available || available(kPinch)))
        return {{1, 1}, kPinch};
    return {exact, own};
}

// A pinch is a pinch, however little; other whole units (a piece, a leaf, a slice) come as
// the nearest whole, or a half or a quarter where a whole would be too far off.
Frac WholeUnitAmount(Frac exact, std::string_view unit) {
    if (unit == kPinch)
        return AtLeast(Round(exact, Grid::Whole), {1, 1});
    return FirstWithinBound(exact, {Round(exact, Grid::Whole), Round(exact, Grid::Halves), {1, 4}});
}

Frac PiecesAmount(Frac exact) {
    for (Grid grid : {Grid::Whole, Grid::Halves, Grid::Quarters}) {
        const Frac r = Round(exact, grid);
        if (r.n > 0 && Honest(r, exact))
            return r;
    }
    return FirstWithinBound(exact, {AtLeast(Round(exact, Grid::Quarters), {1, 4})});
}

// The nearest of the halves, thirds and quarters; a quarter when nearer to nothing.
Frac UnknownUnitAmount(Frac exact) {
    const Frac quarters = NearestPart(exact, 4);
    const Frac thirds = NearestPart(exact, 3);
    const Frac nearer =
        Less(Distance(thirds, exact), Distance(quarters, exact)) ? thirds : quarters;
    return FirstWithinBound(exact, {AtLeast(nearer, {1, 4})});
}

TIlosc ToIlosc(Frac f, bool plus) {
    TIlosc q{static_cast<int64_t>(f.n), static_cast<int64_t>(f.d), plus};
    q.Reduce();
    return q;
}

} // namespace

KitchenMeasure KitchenAmount(const TIlosc& exact, std::string_view unit,
                             const UnitAvailable& available) {
    KitchenMeasure out{exact, std::string(unit), {}};
    TIlosc q = exact;
    q.Reduce();
    if (q.IsZero() || (q.Licznik < 0) != (q.Mianownik < 0))
        return out;
    // Both signs alike; the magnitudes are taken in 128 bits, where -INT64_MIN fits.
    const __int128 n = q.Licznik < 0 ? -static_cast<__int128>(q.Licznik) : q.Licznik;
    const __int128 d = q.Mianownik < 0 ? -static_cast<__int128>(q.Mianownik) : q.Mianownik;
    if (n > kLargest || d > kLargest)
        return out;
    const Frac v{n, d};

    if (const UnitFamily* family = FamilyOf(unit)) {
        const Shown shown = FamilyAmount(v, *family, unit, available);
        out.amount = ToIlosc(shown.amount, exact.Plus);
        out.unit = std::string(shown.unit);
        return out;
    }
    Frac shown;
    if (std::find(std::begin(kWholeUnits), std::end(kWholeUnits), unit) != std::end(kWholeUnits))
        shown = WholeUnitAmount(v, unit);
    else if (unit == kPieces)
        shown = PiecesAmount(v);
    else
        shown = UnknownUnitAmount(v);
    out.amount = ToIlosc(shown, exact.Plus);
    return out;
}

} // namespace solvarin
