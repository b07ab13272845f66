/*
 * Makes the text pieces a recipe page is filled with, each returned as a new string with no state
 * kept between calls. DescriptionOf joins the description first; EmbeddedIngredientText and
 * DescriptionText then read that joined text from opposite sides, one taking the content of its
 * "$$" block, the other leaving the block out. IngredientTable uses the embedded items only when
 * the recipe has no ingredient lines.
 */
#include "core/render/page_rules.h"

#include "core/text/text.h"

namespace solvarin {

namespace {

constexpr std::string_view kRowEnd = "</tr>";

// `lower` must already be lower case, and `at` must not lie past the end of `text`, or the
// unsigned subtraction wraps. Only A to Z are folded.
bool LowerAsciiEquals(std::string_view text, std::size_t at, std::string_view lower) {
    if (text.size() - at < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

// The row end is matched in any letter case ("</TR>" closes a row too).
std::size_t FindRowEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = text.find('<', from); i != std::string_view::npos;
         i = text.find('<', i + 1)) {
        if (LowerAsciiEquals(text, i, kRowEnd))
            return i;
    }
    return std::string_view::npos;
}

std::string FormARow(const TSkladnik& line, const TIlosc& factor, const TKolekcja& dicts,
                     Measures measures) {
    const IngredientCells cells = LineCells(line, factor, dicts, measures);
    std::string row = "<tr><td>";
    row += cells.quantity;
    row += "</td><td>";
    row += cells.unit;
    row += "</td><td>";
    row += cells.name;
    row += "</td>";
    if (!line.uwagi.empty()) {
        row += "<td>";
        row += line.uwagi;
        row += "</td>";
    }
    row += "</tr>";
    return row;
}

} // namespace

std::string RemoveRow(std::string_view text, std::string_view placeholder) {
    const std::size_t p = text.find(placeholder);
    // Searching both ways from the placeholder picks its own row: in "<tr>A</tr><tr>{x}</tr>B" the
    // start is 10 and the end tag 17, leaving "<tr>A</tr>B".
    if (p == std::string_view::npos)
        return std::string(text);
    const std::size_t e = FindRowEnd(text, p);
    // "<tr" only in lower case, whatever follows it ("<tr>", "<tr class=...>", "<track").
    const std::size_t s = text.rfind("<tr", p);
    if (e == std::string_view::npos || s == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    out.append(text.substr(0, s));
    out.append(text.substr(e + kRowEnd.size()));
    return out;
}

std::string DescriptionOf(const TPrzepis& recipe) {
    // Two extra bytes per entry for its CR LF, so the text is allocated once.
    std::size_t size = 0;
    for (const std::string& piece : recipe.opis)
        size += piece.size() + 2;
    std::string d;
    d.reserve(size);
    for (const std::string& piece : recipe.opis) {
        d += piece;
        d += "\r\n";
    }
    return d;
}

std::string EmbeddedIngredientText(std::string_view description) {
    const std::size_t open = description.find("$$:");
    if (open == std::string_view::npos)
        return {};
    // Skips the three marker characters, so the closing search cannot match the opening "$$".
    const std::size_t from = open + 3;
    const std::size_t close = description.find("$$", from);
    if (close == std::string_view::npos)
        return {};
    return std::string(description.substr(from, close - from));
}

std::string DescriptionText(std::string_view description) {
    const std::size_t open = description.find("$$");
    if (open == std::string_view::npos)
        return std::string(description);
    // The opening marker needs no colon here: "a$$x$$b" becomes "ab", though
    // EmbeddedIngredientText finds nothing in it.
    const std::size_t close = description.find("$$", open + 2);
    if (close == std::string_view::npos)
        return std::string(description);
    std::string out(description.substr(0, open));
    out.append(description.substr(close + 2));
    return out;
}

std::string IngredientTable(const TPrzepis& recipe, const TIlosc& factor, const TKolekcja& dicts,
                            Measures measures) {
    // Embedded items are plain text, so neither factor nor measures apply. The split needs comma
    // and space: "1,5 kg" stays in one cell. No items still give one empty cell.
    if (recipe.skladniki.empty()) {
        const std::string items = EmbeddedIngredientText(DescriptionOf(recipe));
        return "<table><tr><td>" + ReplaceAll(items, ", ", "</td></tr><tr><td>") +
               "</td></tr></table>";
    }
    std::string table = "<table>";
    for (const TSkladnik& line : recipe.skladniki)
        table += FormARow(line, factor, dicts, measures);
    table += "</table>";
    return table;
}

std::string CategoriesText(const TPrzepis& recipe) {
    std::string text;
    const std::size_t n = recipe.kategorie.size();
    for (std::size_t i = 0; i < n; ++i) {
        text += recipe.kategorie[i].nazwa;
        text += i + 1 < n ? ", " : ". ";
    }
    return text;
}

} // namespace solvarin
