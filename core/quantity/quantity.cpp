#include "core/quantity/quantity.h"

#include "core/quantity/quantity_shapes.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace solvarin {
namespace {

constexpr int64_t kPartMax = std::numeric_limits<int32_t>::max();

// Quantity text keeps only spaces, digits, "." (for "," and ".") and "/"; anything else is a fault.
std::string WorkingString(std::string_view text, int& faults) {
    std::string out;
    out.reserve(text.size());
    char previous = '\0';
    for (char c : text) {
        const bool repeatedSpace = c == ' ' && previous == ' ';
        previous = c;
        if (c == ' ') {
            if (!repeatedSpace) // runs of spaces in the text count as one
                out += ' ';
        } else if (c == ',' || c == '.') {
            out += '.';
        } else if (c == '/' || (c >= '0' && c <= '9')) {
            out += c;
        } else {
            ++faults;
        }
    }
    return out;
}

int ShapeFaults(std::string_view w) {
    int slashes = 0, points = 0, spaces = 0;
    for (char c : w) {
        slashes += c == '/';
        points += c == '.';
        spaces += c == ' ';
    }
    return (slashes > 1) + (points > 1) + (spaces > 1) + (slashes >= 1 && points >= 1) +
           (slashes == 0 && spaces >= 1);
}

// A part of a fraction: digits only, empty meaning 0, at most 2147483647.
std::optional<int64_t> ReadPart(std::string_view digits) {
    int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > kPartMax)
            return std::nullopt;
    }
    return v;
}

// Whole or decimal number in hundred-thousandths, extra decimals truncated.
std::optional<int64_t> ReadDecimal(std::string_view w) {
    const std::size_t point = w.find('.');
    const std::string_view whole = w.substr(0, point);
    const std::string_view frac = point == std::string_view::npos ? "" : w.substr(point + 1);
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kDecimalScale;
    int64_t v = 0;
    for (char c : whole) {
        const int digit = c - '0';
        if (v > (kLimit - digit) / 10)
            return std::nullopt;
        v = v * 10 + digit;
    }
    v *= kDecimalScale;
    int64_t scale = kDecimalScale, fraction = 0;
    for (std::size_t i = 0; i < frac.size() && i < kDecimalPlaces; ++i) {
        scale /= 10;
        fraction += (frac[i] - '0') * scale;
    }
    if (__builtin_add_overflow(v, fraction, &v))
        return std::nullopt;
    return v;
}

uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

uint64_t Gcd(uint64_t a, uint64_t b) {
    while (b != 0) {
        const uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// v / g for a positive divisor g of |v|; the quotient's magnitude never exceeds |v|.
int64_t DivideExact(int64_t v, uint64_t g) {
    const uint64_t q = Magnitude(v) / g;
    return v < 0 ? static_cast<int64_t>(0 - q) : static_cast<int64_t>(q);
}

} // namespace

int ParseAnyShape(std::string_view text, TIlosc& out) {
    out = TIlosc{};
    int faults = 0;
    std::string w = WorkingString(text, faults);
    faults += ShapeFaults(w);
    if (faults != 0)
        return faults;

    const std::size_t slash = w.find('/');
    if (slash == std::string::npos) {
        const std::optional<int64_t> v = ReadDecimal(w);
        if (!v)
            return 1;
        out.Licznik = *v;
        out.Mianownik = kDecimalScale;
        return 0;
    }

    std::string_view rest = w;
    int64_t whole = 0;
    if (const std::size_t space = rest.find(' '); space != std::string_view::npos) {
        const std::optional<int64_t> part = ReadPart(rest.substr(0, space));
        if (!part)
            return 1; // e.g. a space after the slash: "1/2 3"
        whole = *part;
        rest.remove_prefix(space + 1);
    }
    const std::size_t at = rest.find('/');
    const std::optional<int64_t> n = ReadPart(rest.substr(0, at));
    const std::optional<int64_t> d = ReadPart(rest.substr(at + 1));
    if (!n || !d)
        return 1;
    out.Licznik = *n + whole * *d; // parts are 31-bit, so this stays inside 64 bits
    out.Mianownik = *d;
    return 0;
}

int TIlosc::Parse(std::string_view text) {
    // Nearly every quantity of a collection has one of a few shapes; reading those directly
    // keeps the working-string pass off the start-up's hot path.
    if (ReadCommonShape(text, *this))
        return 0;
    return ParseAnyShape(text, *this);
}

TIlosc TIlosc::Whole(int64_t n) {
    if (n > kMaxWhole || n < -kMaxWhole)
        return TIlosc{n, 1};
    return TIlosc{n * kDecimalScale, kDecimalScale};
}

void TIlosc::Reduce() {
    if (Mianownik == 0)
        return;
    const uint64_t g = Gcd(Magnitude(Licznik), Magnitude(Mianownik));
    Licznik = DivideExact(Licznik, g);
    Mianownik = DivideExact(Mianownik, g);
    if (Mianownik > 0)
        return;
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    if (Licznik == kLowest || Mianownik == kLowest) {
        Licznik = 0; // the negation has no 64-bit value
        Mianownik = 0;
        return;
    }
    Licznik = -Licznik;
    Mianownik = -Mianownik;
}

bool TIlosc::SameNumber(const TIlosc& other) const {
    if (IsZero() || other.IsZero())
        return IsZero() && other.IsZero();
    // Cross products of 64-bit fields fit in 128 bits, so no rounding decides.
    using Wide = __int128;
    return Wide(Licznik) * Wide(other.Mianownik) == Wide(other.Licznik) * Wide(Mianownik);
}

void TIlosc::Multiply(const TIlosc& other) {
    int64_t n = 0, d = 0;
    bool overflow = __builtin_mul_overflow(Licznik, other.Licznik, &n) ||
                    __builtin_mul_overflow(Mianownik, other.Mianownik, &d);
    if (overflow && Mianownik != 0 && other.Mianownik != 0) {
        // Cancelling across first gives the same reduced result with smaller products.
        TIlosc a{Licznik, other.Mianownik}, b{other.Licznik, Mianownik};
        a.Reduce();
        b.Reduce();
        overflow = __builtin_mul_overflow(a.Licznik, b.Licznik, &n) ||
                   __builtin_mul_overflow(b.Mianownik, a.Mianownik, &d);
    }
    if (overflow) {
        n = 0; // a product beyond 64 bits is no quantity
        d = 0;
    }
    Licznik = n;
    Mianownik = d;
    Reduce();
}

void TIlosc::Invert() {
    std::swap(Licznik, Mianownik);
    Reduce();
}

double TIlosc::ToFloat() const {
    if (Mianownik == 0)
        return 0.0;
    return static_cast<double>(Licznik) / static_cast<double>(Mianownik);
}

std::string TIlosc::ToText() {
    Reduce();
    std::string text;
    if (!IsZero()) {
        if (Licznik > Mianownik && Mianownik != 1) {
            // Reduce left Mianownik positive, so the quotient always has a 64-bit value.
            text = std::to_string(Licznik / Mianownik);
            text += ' ';
            text += std::to_string(Licznik % Mianownik);
            text += '/';
            text += std::to_string(Mianownik);
        } else {
            text = std::to_string(Licznik);
            if (Mianownik != 1) {
                text += '/';
                text += std::to_string(Mianownik);
            }
        }
    }
    if (Plus)
        text += "+";
    return text;
}

std::string TIlosc::Written() const {
    TIlosc copy = *this;
    return copy.ToText();
}

TIlosc ParseIlosc(std::string_view text) {
    TIlosc q;
    q.Parse(text);
    return q;
}

} // namespace solvarin
