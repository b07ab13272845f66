#include "core/exchange/line_fields.h"

#include "core/text/text.h"

namespace solvarin {

namespace {

// A field holds no tab, line break or other control character: each would break the line
// into fields or lines it is not.
std::string Field(std::string_view cp1250) {
    std::string out = Cp1250ToUtf8(cp1250);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return out;
}

} // namespace

std::vector<std::string> LineFields(const ReadLine& line) {
    TIlosc amount = line.skladnik.ilosc;
    return {amount.ToText(),
            Field(line.skladnik.jednostka),
            Field(line.skladnik.nazwa),
            Field(line.skladnik.uwagi),
            line.marked ? "?" : "",
            Field(line.original)};
}

std::string IngredientTabLine(const ReadLine& line) {
    std::string out = "ingredient";
    for (const std::string& field : LineFields(line))
        out += "\t" + field;
    return out;
}

} // namespace solvarin
