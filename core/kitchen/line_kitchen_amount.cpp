#include "core/kitchen/line_kitchen_amount.h"

#include <algorithm>

#include "core/text/text.h"

namespace solvarin {

bool IsEggItem(std::string_view ingredient) {
    static const std::string kEggs[] = {Utf8ToCp1250("jajko"), Utf8ToCp1250("żółtko"),
                                        Utf8ToCp1250("białko")};
    return std::find(std::begin(kEggs), std::end(kEggs), ingredient) != std::end(kEggs);
}

KitchenMeasure LineKitchenAmount(const TIlosc& exact, std::string_view unit,
                                 std::string_view ingredient, const TKolekcja& dicts) {
    KitchenMeasure m = KitchenAmount(exact, unit, [&](std::string_view key) {
        return dicts.slwJednostki.FindExact(key) != nullptr;
    });
    // Zero and negative amounts come back unchanged, as from KitchenAmount.
    if (unit != "szt." || !IsEggItem(ingredient) || exact.IsZero() ||
        (exact.Licznik < 0) != (exact.Mianownik < 0))
        return m;
    // The nearest whole egg of the exact amount (halves up), at least one; rounding the
    // already rounded amount again could go further than half an egg.
    TIlosc q = exact;
    q.Reduce();
    const __int128 n = q.Licznik < 0 ? -static_cast<__int128>(q.Licznik) : q.Licznik;
    const __int128 d = q.Mianownik < 0 ? -static_cast<__int128>(q.Mianownik) : q.Mianownik;
    __int128 whole = (2 * n + d) / (2 * d);
    if (whole < 1)
        whole = 1;
    m.amount = TIlosc{static_cast<int64_t>(whole), 1, exact.Plus};
    return m;
}

} // namespace solvarin
