// TIlosc::Parse and ToText over arbitrary text, and the arithmetic over arbitrary 64-bit fields.
// Round trip: a written quantity parses back to the same reduced value, wherever every number
// in the text is one Parse can read (fraction parts within 32 bits, whole numbers within
// 64 bits once scaled by 100000); a mixed number's whole part can exceed that legitimately.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "core/quantity/quantity.h"
#include "property.h"

namespace {

using solvarin::TIlosc;

uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

bool IsReduced(const TIlosc& q) {
    return q.Mianownik == 0 || std::gcd(Magnitude(q.Licznik), Magnitude(q.Mianownik)) == 1;
}

// Whether Parse can read back every number ToText wrote.
bool ReadableBack(std::string_view text) {
    const bool fraction = text.find('/') != std::string_view::npos;
    const uint64_t limit = fraction ? std::numeric_limits<int32_t>::max()
                                    : std::numeric_limits<int64_t>::max() / 100000;
    uint64_t v = 0;
    bool inNumber = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (v > (limit - static_cast<uint64_t>(c - '0')) / 10)
                return false;
            v = v * 10 + static_cast<uint64_t>(c - '0');
            inNumber = true;
        } else if (c == ' ' || c == '/') {
            v = 0;
            inNumber = false;
        } else {
            return false; // a sign or the "+" mark: never Parse's own output
        }
    }
    return inNumber;
}

void CheckRoundTrip(TIlosc q) {
    q.Plus = false;
    const std::string text = q.ToText(); // leaves q reduced
    SOLVARIN_PROPERTY(IsReduced(q));
    if (text.empty() || !ReadableBack(text))
        return;
    TIlosc back;
    SOLVARIN_PROPERTY(back.Parse(text) == 0);
    back.Reduce();
    SOLVARIN_PROPERTY(back.Licznik == q.Licznik && back.Mianownik == q.Mianownik);
}

void CheckParsed(std::string_view text) {
    TIlosc q;
    q.Plus = true; // Parse must clear it
    const int faults = q.Parse(text);
    SOLVARIN_PROPERTY(faults >= 0 && !q.Plus);
    if (faults != 0) {
        SOLVARIN_PROPERTY(q.Licznik == 0 && q.Mianownik == 0);
        return;
    }
    SOLVARIN_PROPERTY(q.Licznik >= 0 && q.Mianownik >= 0);
    SOLVARIN_PROPERTY(text.find('/') != std::string_view::npos || q.Mianownik == 100000);
    CheckRoundTrip(q);

    // Scaling up and back down gives the reduced value again, unless a product left 64 bits
    // (then the value is no quantity, which is allowed). Without a denominator nothing reduces.
    TIlosc up, down;
    up.Parse("3/2");
    down.Parse("2/3");
    TIlosc scaled = q;
    scaled.Multiply(up);
    scaled.Multiply(down);
    TIlosc reduced = q;
    reduced.Reduce();
    SOLVARIN_PROPERTY(q.Mianownik == 0 || scaled == reduced ||
                      (scaled.Licznik == 0 && scaled.Mianownik == 0));
}

// Every operation is defined for any field values, including the 64-bit extremes.
void CheckFields(const uint8_t* data, std::size_t size) {
    if (size < 2 * sizeof(int64_t) * 2 + 1)
        return;
    TIlosc a, b;
    std::memcpy(&a.Licznik, data, 8);
    std::memcpy(&a.Mianownik, data + 8, 8);
    std::memcpy(&b.Licznik, data + 16, 8);
    std::memcpy(&b.Mianownik, data + 24, 8);
    a.Plus = (data[32] & 1) != 0;
    const bool plus = a.Plus;

    (void)a.ToFloat();
    TIlosc product = a;
    product.Multiply(b);
    SOLVARIN_PROPERTY(IsReduced(product) && product.Plus == plus);
    TIlosc inverted = a;
    inverted.Invert();
    SOLVARIN_PROPERTY(IsReduced(inverted) && inverted.Plus == plus);
    SOLVARIN_PROPERTY(product.Mianownik >= 0 && inverted.Mianownik >= 0);
    TIlosc reduced = a;
    reduced.Reduce();
    // Reducing keeps the number, unless its positive-denominator form leaves 64 bits.
    SOLVARIN_PROPERTY(reduced.Mianownik >= 0 && (reduced.IsZero() || reduced.SameNumber(a)));
    TIlosc written = a;
    const std::string text = written.ToText();
    SOLVARIN_PROPERTY(plus == (!text.empty() && text.back() == '+'));
    if (a.Licznik > 0 && a.Mianownik > 0)
        CheckRoundTrip(a);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckParsed(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckFields(data, size);
    return 0;
}
