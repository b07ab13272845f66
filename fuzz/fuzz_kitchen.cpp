// Kitchen amounts over arbitrary 64-bit quantities and every kind of unit, and the amount on
// hand over arbitrary text. A shown amount is never zero for a positive value the rule takes,
// has a denominator of 1 to 4, stays in its family and within an eighth unless the smallest
// step or a floor forces more; an amount on hand that is accepted is never zero.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/kitchen/have_scaling.h"
#include "core/kitchen/kitchen_amount.h"
#include "core/quantity/unit_family.h"
#include "core/text/errors.h"
#include "property.h"

namespace {

using namespace solvarin;

// g, dag, kg, ml, l, łyżeczka, łyżka, szklanka, szczypta, ząbek, szt., puszka, none.
const char* const kUnits[] = {"g",
                              "dag",
                              "kg",
                              "ml",
                              "l",
                              "\xB3y\xBF"
                              "eczka",
                              "\xB3y\xBF"
                              "ka",
                              "szklanka",
                              "szczypta",
                              "z\xB9"
                              "bek",
                              "szt.",
                              "puszka",
                              ""};
constexpr int64_t kTaken = int64_t{1} << 32;

void CheckAmount(const TIlosc& exact, std::string_view unit) {
    const KitchenMeasure m = KitchenAmount(exact, unit);
    TIlosc q = exact;
    q.Reduce();
    const bool taken =
        q.Licznik > 0 && q.Mianownik > 0 && q.Licznik <= kTaken && q.Mianownik <= kTaken;
    if (!taken)
        return;
    SOLVARIN_PROPERTY(!m.amount.IsZero() && m.amount.Licznik > 0);
    SOLVARIN_PROPERTY(m.amount.Plus == exact.Plus);
    const UnitFamily* family = FamilyOf(unit);
    if (m.unit == "szczypta" && unit != "szczypta") {
        // A pinch only for less than a sixth of a teaspoon (5/6 ml).
        SOLVARIN_PROPERTY(family != nullptr && family->units.front().size == 5);
        SOLVARIN_PROPERTY(6 * static_cast<__int128>(q.Licznik) * *UnitSize(unit) <
                          5 * static_cast<__int128>(q.Mianownik));
        return;
    }
    TIlosc shownExact = m.amount;
    shownExact.Plus = q.Plus;
    if (shownExact == q && m.unit == unit)
        return; // as written, or no step keeps within the bound
    SOLVARIN_PROPERTY(m.amount.Mianownik >= 1 && m.amount.Mianownik <= 4);
    const __int128 size = family ? *UnitSize(unit) : 1;
    const __int128 shownSize = family ? *UnitSize(m.unit) : 1;
    const __int128 sn = m.amount.Licznik * shownSize, sd = m.amount.Mianownik;
    const __int128 en = q.Licznik * size, ed = q.Mianownik;
    // Never more than 3/2 nor less than 2/3 of the exact amount; a pinch is a pinch.
    if (unit != "szczypta")
        SOLVARIN_PROPERTY(2 * sn * ed <= 3 * en * sd && 3 * sn * ed >= 2 * en * sd);
    if (family == nullptr) {
        SOLVARIN_PROPERTY(m.unit == unit);
        return;
    }
    SOLVARIN_PROPERTY(FamilyOf(m.unit) == family);
    // In counting units (g or ml): |shown - exact| <= exact / 8, or within 1/2 g or ml (5/8 ml
    // for the spoons), or the shown amount is the smallest unit's floor.
    const __int128 gap = sn * ed > en * sd ? sn * ed - en * sd : en * sd - sn * ed; // over sd*ed
    const bool spoons = family->units.front().size == 5;
    const __int128 slackTimes8 = spoons ? 5 : 4; // half the finest step, times 8
    const bool honest = 8 * gap <= en * sd || 8 * gap <= slackTimes8 * sd * ed;
    const bool floor = spoons ? 4 * sn <= 5 * sd : sn <= sd;
    SOLVARIN_PROPERTY(honest || floor);
}

void CheckHave(std::string_view text) {
    TKolekcja dicts;
    TSkladnik line{"m\xB9ka", ParseIlosc("50"), "dag", ""};
    try {
        const HaveAmount have = ParseHaveAmount(text, line, dicts);
        SOLVARIN_PROPERTY(!have.amount.IsZero());
        TPrzepis recipe;
        recipe.porcje = ParseIlosc("4");
        recipe.skladniki.push_back(line);
        const TIlosc factor = ScaleByHave(recipe, 0, have);
        SOLVARIN_PROPERTY(!factor.IsZero());
    } catch (const Error&) {
        // Refused with a reason: what the window shows.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckHave(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < 17)
        return 0;
    TIlosc q;
    std::memcpy(&q.Licznik, data, 8);
    std::memcpy(&q.Mianownik, data + 8, 8);
    q.Plus = (data[16] & 0x80) != 0;
    CheckAmount(q, kUnits[data[16] % std::size(kUnits)]);
    // Small values as well, where every rule is reached.
    if (size >= 20) {
        const TIlosc small{data[17] + 1, (data[18] % 48) + 1, false};
        CheckAmount(small, kUnits[data[19] % std::size(kUnits)]);
    }
    return 0;
}
