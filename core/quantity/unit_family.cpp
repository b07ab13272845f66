/*
 * Converts, adds and scales quantities as exact fractions. A unit key is looked up in fixed tables
 * of families, and the ratio of two sizes in one family is the conversion factor. ConvertUnit
 * passes that ratio to ScaleExact; ScaleExact and AddExact compute in 128 bits and hand the result
 * to Narrow, which reduces it and refuses what does not fit 64 bits.
 */
#include "core/quantity/unit_family.h"

#include <numeric>

namespace solvarin {

namespace {

constexpr FamilyUnit kMass[] = {{"g", 1}, {"dag", 10}, {"kg", 1000}};
constexpr FamilyUnit kVolume[] = {{"ml", 1}, {"l", 1000}};
// łyżeczka, łyżka (ł is B3, ż is BF in Windows-1250), szklanka.
constexpr FamilyUnit kMeasures[] = {{"\xB3y\xBF"
                                     "eczka",
                                     5},
                                    {"\xB3y\xBF"
                                     "ka",
                                     15},
                                    {"szklanka", 250}};

// FamilyOf hands out addresses of these elements, which stay valid for the whole run. Volume and
// kitchen measures are both sized in ml but are separate elements, so l does not convert into
// szklanka.
constexpr UnitFamily kFamilies[] = {
    {"masa", kMass},
    {"obj\xEAto\x9C\xE6", kVolume}, // objętość
    {"miary kuchenne", kMeasures},
};

// Reduces an exact 128-bit fraction and narrows it; nullopt when it does not fit.
std::optional<TIlosc> Narrow(__int128 n, __int128 d, bool plus) {
    if (d == 0)
        return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Euclid's algorithm on the magnitudes: 1500/1000 has the divisor 500 and becomes 3/2. For n =
    // 0 it ends with d itself, so zero becomes 0/1.
    __int128 a = n < 0 ? -n : n, b = d;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    // Checked after reducing, so a large intermediate product that cancels down to 64 bits is
    // still accepted.
    if (n > INT64_MAX || n < INT64_MIN || d > INT64_MAX)
        return std::nullopt;
    TIlosc q{static_cast<int64_t>(n), static_cast<int64_t>(d)};
    q.Plus = plus;
    return q;
}

bool IsZero(const TIlosc& q) {
    return q.Licznik == 0 || q.Mianownik == 0;
}

} // namespace

const UnitFamily* FamilyOf(std::string_view jednostka) {
    for (const UnitFamily& f : kFamilies)
        for (const FamilyUnit& u : f.units)
            if (u.nazwa == jednostka)
                return &f;
    return nullptr;
}

std::optional<int64_t> UnitSize(std::string_view jednostka) {
    for (const UnitFamily& f : kFamilies)
        for (const FamilyUnit& u : f.units)
            if (u.nazwa == jednostka)
                return u.size;
    return std::nullopt;
}

std::optional<TIlosc> ConvertUnit(const TIlosc& q, std::string_view from, std::string_view to) {
    // Equal keys return q unreduced and need no family, so a unit outside the tables still
    // converts into itself.
    if (from == to)
        return q;
    const UnitFamily* family = FamilyOf(from);
    if (family == nullptr || family != FamilyOf(to))
        return std::nullopt;
    // Both keys were found in a family above, so neither UnitSize is empty here.
    return ScaleExact(q, *UnitSize(from), *UnitSize(to));
}

std::optional<TIlosc> AddExact(const TIlosc& a, const TIlosc& b) {
    const bool plus = a.Plus || b.Plus;
    // Zero operands are handled apart because a denominator of 0 would make the common denominator
    // 0 and lose the other operand.
    if (IsZero(a) && IsZero(b))
        return TIlosc{0, 1, plus};
    if (IsZero(a))
        return Narrow(b.Licznik, b.Mianownik, plus);
    if (IsZero(b))
        return Narrow(a.Licznik, a.Mianownik, plus);
    // Both products of two 64-bit values fit in 128 bits, and so does their sum.
    const __int128 n = static_cast<__int128>(a.Licznik) * b.Mianownik +
                       static_cast<__int128>(b.Licznik) * a.Mianownik;
    // For 1/2 + 1/4 the sum is 6 over 8, which Narrow reduces to 3/4.
    const __int128 d = static_cast<__int128>(a.Mianownik) * b.Mianownik;
    return Narrow(n, d, plus);
}

std::optional<TIlosc> ScaleExact(const TIlosc& q, int64_t numerator, int64_t denominator) {
    if (denominator == 0 || q.Mianownik == 0)
        return std::nullopt;
    return Narrow(static_cast<__int128>(q.Licznik) * numerator,
                  static_cast<__int128>(q.Mianownik) * denominator, q.Plus);
}

} // namespace solvarin
