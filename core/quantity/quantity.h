#pragma once
// TIlosc: an exact quantity, a fraction of two signed 64-bit integers with an or-more mark.

#include <cstdint>
#include <string>
#include <string_view>

namespace solvarin {

// Invariant: none beyond the fields themselves. Mianownik == 0 or Licznik == 0 means
// "no quantity"; every operation is defined (no overflow, no division by zero) for any value.
struct TIlosc {
    int64_t Licznik = 0;
    int64_t Mianownik = 0;
    bool Plus = false;

    // Replaces the value from quantity text ("1 1/2", "0,5", "250"); returns the fault count,
    // 0 when read. Not reduced: decimals arrive over 100000, fractions as written.
    int Parse(std::string_view text);

    // Divides both fields by their greatest common divisor; no-op when Mianownik is 0.
    void Reduce();

    // this := this * other, then Reduce. A product outside 64 bits gives 0/0 (no quantity).
    void Multiply(const TIlosc& other);

    // Swaps numerator and denominator, then Reduce.
    void Invert();

    // Licznik / Mianownik, or 0.0 when Mianownik is 0.
    double ToFloat() const;

    // Reduces in place, then writes "2 1/4", "3/4", "250" (empty for zero, "+" appended when Plus).
    std::string ToText();

    friend bool operator==(const TIlosc&, const TIlosc&) = default;
};

// Convenience: a TIlosc parsed from text (fault count dropped).
TIlosc ParseIlosc(std::string_view text);

} // namespace solvarin
