/*
 * Formats a portion's nutrients as food-label text and assembles them into an HTML table. A figure
 * passes a threshold check, then rounding, then gets its decimal comma. It is escaped only on
 * entering the page, so LabelValue itself returns a plain "<0,5". Names and units come from one
 * table indexed by nutrient, in Windows-1250 like the rest of the block.
 */
#include "core/nutrition/nutrition_label.h"

#include <cmath>
#include <cstdio>

namespace solvarin {

namespace {

struct NutrientLabel {
    std::string_view name;
    std::string_view unit;
    double smallest; // at or below: "<" this (none at all: "0")
};
// Rows follow the order of Nutrient's values, because LabelOf uses the value as the index. The 0
// for energy is never consulted: LabelValue returns before reaching it.
constexpr NutrientLabel kLabels[kNutrientCount] = {
    {"warto\x9C\xE6 energetyczna", "kcal", 0},
    {"t\xB3uszcz", "g", 0.5},
    {"w tym kwasy t\xB3uszczowe nasycone", "g", 0.1},
    {"w\xEAglowodany", "g", 0.5},
    {"w tym cukry", "g", 0.5},
    {"b\xB3onnik", "g", 0.5},
    {"bia\xB3ko", "g", 0.5},
    {"s\xF3l", "g", 0.0125},
};

std::string WithComma(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}

// Half away from zero at the given decimals, as labels round; the text keeps those decimals.
std::string Rounded(double value, int decimals) {
    // For 2.34 at one decimal, 23.4 + 0.5 floors to 23, giving "2,3"; 2.36 gives 24 and "2,4".
    const double scale = std::pow(10.0, decimals);
    // A small bias keeps 2.25 (stored as 2.2499...) rounding up as written.
    return WithComma(std::floor(value * scale + 0.5 + 1e-9) / scale, decimals);
}

// "<0,5" is text on the page, not the start of a tag.
std::string AsHtml(const std::string& value) {
    // Needs non-empty text, since front() is undefined on an empty string; LabelValue always
    // returns at least one character.
    return value.front() == '<' ? "&lt;" + value.substr(1) : value;
}

const NutrientLabel& LabelOf(Nutrient n) {
    return kLabels[static_cast<std::size_t>(n)];
}

} // namespace

std::string_view NutrientName(Nutrient nutrient) {
    return LabelOf(nutrient).name;
}
std::string_view NutrientUnit(Nutrient nutrient) {
    return LabelOf(nutrient).unit;
}

std::string LabelValue(Nutrient nutrient, double value) {
    if (nutrient == Nutrient::Energy)
        return Rounded(value, 0);
    // Written as a negation so that a NaN also ends here as "0".
    if (!(value > 0))
        return "0";
    const double smallest = LabelOf(nutrient).smallest;
    // 0.3 g of fat gives "<0,5"; the salt limit 0.0125 is printed with two decimals, as "<0,01".
    if (value <= smallest)
        return "<" + WithComma(smallest, nutrient == Nutrient::Salt ? 2 : 1);
    // From 0.995 g two decimals would already read "1,00", so 0.996 is written as "1,0" and 0.994
    // as "0,99".
    if (nutrient == Nutrient::Salt)
        return value < 1 - 0.005 ? Rounded(value, 2) : Rounded(value, 1);
    // 9.96 rounds to 10 and is then written as whole grams.
    return value < 10 - 0.05 ? Rounded(value, 1) : Rounded(value, 0);
}

std::string NutritionBlock(const PortionNutrition& portion) {
    if (portion.counted == 0)
        return "";
    std::string out = "<div class=\"wartosci\"><h2>Warto\x9C\xE6 od\xBFywcza porcji</h2>"
                      "<table class=\"wartosci\" cellspacing=\"0\" cellpadding=\"2\">";
    for (std::size_t i = 0; i < kNutrientCount; ++i) {
        const auto n = static_cast<Nutrient>(i);
        out += "<tr><td class=\"etykieta\">" + std::string(NutrientName(n)) +
               "</td><td class=\"wartosc\">" + AsHtml(LabelValue(n, portion.values[i])) + " " +
               std::string(NutrientUnit(n)) + "</td></tr>";
    }
    out += "</table>";
    // Writes no paragraph for an empty list. `name` turns an item into text, so the same code
    // serves enum values and plain strings.
    auto list = [&out](std::string_view head, const auto& items, auto name) {
        if (items.empty())
            return;
        out += "<p class=\"wartosci\">" + std::string(head);
        for (std::size_t i = 0; i < items.size(); ++i)
            out += (i ? ", " : "") + std::string(name(items[i]));
        out += "</p>";
    };
    list("Alergeny: ", portion.allergens, AllergenName);
    list("Diety: ", portion.diets, DietName);
    list("bez: ", portion.missing, [](const std::string& s) -> std::string_view { return s; });
    return out + "</div>";
}

} // namespace solvarin
