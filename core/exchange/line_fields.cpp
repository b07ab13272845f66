#include "core/exchange/line_fields.h"

#include "core/text/text.h"

namespace solvarin {

std::vector<std::string> LineFields(const ReadLine& line) {
    TIlosc amount = line.skladnik.ilosc;
    return {amount.ToText(),
            Cp1250ToUtf8(line.skladnik.jednostka),
            Cp1250ToUtf8(line.skladnik.nazwa),
            Cp1250ToUtf8(line.skladnik.uwagi),
            line.marked ? "?" : "",
            Cp1250ToUtf8(line.original)};
}

std::string IngredientTabLine(const ReadLine& line) {
    std::string out = "ingredient";
    for (const std::string& field : LineFields(line))
        out += "\t" + field;
    return out;
}

} // namespace solvarin
