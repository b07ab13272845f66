#include "core/render/portions.h"

#include <charconv>
#include <string>

namespace solvarin {

long long PortionsBoxValue(std::string_view boxText) {
    std::string_view digits = boxText;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Read as a magnitude so that a '+' sign is accepted and the sign applied afterwards;
    // anything that is no whole number the box can hold reads as the box's minimum.
    unsigned long long magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, magnitude);
    // `ptr` short of the end means trailing characters, as in "4a"; a second sign, as in "+-3",
    // fails too.
    if (digits.empty() || ec != std::errc() || ptr != end)
        return 1;
    constexpr unsigned long long kMax = 9223372036854775807ULL;
    if (magnitude > kMax + (negative ? 1 : 0))
        return 1;
    // The lowest long long has no positive counterpart, so it is built as -kMax - 1 instead of by
    // negation.
    if (negative)
        return magnitude == kMax + 1 ? -static_cast<long long>(kMax) - 1
                                     : -static_cast<long long>(magnitude);
    return static_cast<long long>(magnitude);
}

long long PortionsBoxNumber(const TIlosc& porcje) {
    const double value = porcje.ToFloat();
    if (!(value > double(kPortionsBoxMin)))
        return kPortionsBoxMin;
    return value >= double(kPortionsBoxMax) ? kPortionsBoxMax : static_cast<long long>(value);
}

long long NearestPortionsBoxNumber(const TIlosc& portions) {
    const double value = portions.ToFloat();
    if (!(value > double(kPortionsBoxMin)))
        return kPortionsBoxMin;
    if (value >= double(kPortionsBoxMax))
        return kPortionsBoxMax;
    return static_cast<long long>(value + 0.5);
}

long long SettledPortionsBoxValue(std::string_view boxText, const TIlosc& porcje) {
    const long long value = PortionsBoxValue(boxText);
    if (value < kPortionsBoxMin)
        return PortionsBoxNumber(porcje);
    return value > kPortionsBoxMax ? kPortionsBoxMax : value;
}

void ApplyChosenPortions(TPrzepis& recipe, long long value) {
    // Quantity text has no sign and no whole number above kMaxWhole: such a value chooses none.
    recipe.docelowa = value >= 0 && value <= kMaxWhole ? TIlosc::Whole(value) : TIlosc{};
    if (recipe.docelowa.SameNumber(recipe.porcje))
        recipe.docelowa = TIlosc::Whole(0);
}

} // namespace solvarin
