#pragma once
// TIlosc: an exact quantity, a fraction of two signed 64-bit integers with an or-more mark.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace solvarin {

// Parse's scale for decimals (a decimal arrives over 100000) and the digits after the point it
// keeps; the one place these are stated.
inline constexpr int64_t kDecimalScale = 100000;
inline constexpr std::size_t kDecimalPlaces = 5;

// The largest whole number quantity text holds (scaled by kDecimalScale within 64 bits).
inline constexpr int64_t kMaxWhole = INT64_MAX / kDecimalScale;

// Invariant: every operation (Whole, Parse, Reduce, Multiply, Invert, ToText) leaves
// Mianownik >= 0, the sign in Licznik; fields set by hand may break that until the next one.
// Mianownik == 0 or Licznik == 0 means "no quantity"; every operation is defined (no overflow,
// no division by zero) for any fields.
struct TIlosc {
    int64_t Licznik = 0;
    int64_t Mianownik = 0;
    bool Plus = false;

    // The whole number n with the fields Parse gives for its digits (n * kDecimalScale over
    // kDecimalScale), so it writes and reads back unchanged; n over 1 where |n| > kMaxWhole.
    static TIlosc Whole(int64_t n);

    // Replaces the value from quantity text ("1 1/2", "0,5", "250"); returns the fault count,
    // 0 when read. Not reduced: decimals arrive over 100000, fractions as written.
    int Parse(std::string_view text);

    // Divides both fields by their greatest common divisor and moves a negative denominator's
    // sign to the numerator (2/-4 becomes -1/2); no-op when Mianownik is 0. A value whose
    // positive-denominator form leaves 64 bits (INT64_MIN over an odd negative number, an odd
    // number over INT64_MIN) becomes 0/0 (no quantity), as an overflowing product does.
    void Reduce();

    // this := this * other, then Reduce. A product outside 64 bits gives 0/0 (no quantity).
    void Multiply(const TIlosc& other);

    // Swaps numerator and denominator, then Reduce.
    void Invert();

    // Licznik / Mianownik, or 0.0 when Mianownik is 0.
    double ToFloat() const;

    // Reduces in place, then writes "2 1/4", "3/4", "250" (empty for zero, "+" appended when Plus).
    std::string ToText();

    // The text ToText would give, leaving this value as it is (reduced or not).
    std::string Written() const;

    // True for "no quantity" (Licznik or Mianownik 0), decided on the integers themselves.
    bool IsZero() const { return Licznik == 0 || Mianownik == 0; }

    // Value equality: true when both are no quantity or both stand for the same fraction
    // (1/2 and 0,5; 2/-4 and -1/2), decided exactly; the or-more mark is not compared.
    bool SameNumber(const TIlosc& other) const;

    // Field equality (250/100000 differs from 1/400): a text reads back as the very fields.
    friend bool operator==(const TIlosc&, const TIlosc&) = default;
};

// Convenience: a TIlosc parsed from text (fault count dropped).
TIlosc ParseIlosc(std::string_view text);

} // namespace solvarin
