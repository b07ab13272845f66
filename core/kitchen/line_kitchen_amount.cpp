#include "core/kitchen/line_kitchen_amount.h"

#include <algorithm>

#include "core/text/text.h"

namespace solvarin {

bool ComesWhole(std::string_view ingredient) {
    static const std::string kWhole[] = {Utf8ToCp1250("jajko"), Utf8ToCp1250("żółtko"),
                                         Utf8ToCp1250("białko"), Utf8ToCp1250("goździki")};
    return std::find(std::begin(kWhole), std::end(kWhole), ingredient) != std::end(kWhole);
}

KitchenMeasure LineKitchenAmount(const TIlosc& exact, std::string_view unit,
                                 std::string_view ingredient, const TKolekcja& dicts) {
    KitchenMeasure m = KitchenAmount(exact, unit, [&](std::string_view key) {
        return dicts.slwJednostki.FindExact(key) != nullptr;
    });
    // Zero and negative amounts come back unchanged, as from KitchenAmount.
    if (unit != "szt." || !ComesWhole(ingredient) || exact.IsZero() ||
        (exact.Licznik < 0) != (exact.Mianownik < 0))
        return m;
    // The nearest whole of the exact amount (halves up), at least one; rounding the already
    // rounded amount again could go further than half an egg.
    TIlosc q = exact;
    q.Reduce();
    // Half an egg is what a cook can measure: beaten, then half of it.
    if (ingredient == "jajko" && q.Licznik * 2 == q.Mianownik) {
        m.amount = TIlosc{1, 2, exact.Plus};
        m.note = Utf8ToCp1250("(rozmącić i odmierzyć połowę)");
        return m;
    }
    const __int128 n = q.Licznik < 0 ? -static_cast<__int128>(q.Licznik) : q.Licznik;
    const __int128 d = q.Mianownik < 0 ? -static_cast<__int128>(q.Mianownik) : q.Mianownik;
    __int128 whole = (2 * n + d) / (2 * d);
    if (whole < 1)
        whole = 1;
    m.amount = TIlosc{static_cast<int64_t>(whole), 1, exact.Plus};
    return m;
}

} // namespace solvarin
