/*
 * Reads a recipe out of plain text by the layout of its lines. Lines trims and splits the text,
 * PlainTextRecipe takes the title and the ingredients, and StepsOf gets the remaining lines from
 * where the ingredients stopped. Headings are told by their first words and a short length. The
 * text stays UTF-8 throughout, so the length limits count bytes, not letters.
 */
#include "core/exchange/plain_recipe.h"

#include <string>
#include <vector>

namespace solvarin {
namespace {

std::string Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // The "<=" lets an empty text give one empty line, and a text ending in a line break a last
    // empty one. "\r\n" is one break: taken as two, it would put an empty line after each line and
    // end the blocks early.
    while (i <= text.size()) {
        std::size_t e = text.find_first_of("\r\n", i);
        if (e == std::string_view::npos)
            e = text.size();
        out.push_back(Trim(text.substr(i, e - i)));
        if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n')
            ++e;
        i = e + 1;
    }
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

bool StartsWith(const std::string& s, std::string_view p) {
    return s.compare(0, p.size(), p) == 0;
}

bool IsIngredientsHeading(const std::string& line) {
    const std::string l = Lower(line);
    // Lower changes ASCII letters only, so "ł" and "Ł" are both listed. The literals are split
    // because the "a" after the escape would be read as another hex digit. The length limit keeps
    // a long sentence that begins with the word from passing for a heading.
    return (StartsWith(l, "sk\xC5\x82"
                          "adniki") ||
            StartsWith(l, "sk\xC5\x81"
                          "adniki")) &&
           line.size() < 40;
}

bool IsStepsHeading(const std::string& line) {
    const std::string l = Lower(line);
    for (std::string_view w : {"przygotowanie",
                               "spos\xC3\xB3"
                               "b przygotowania",
                               "wykonanie",
                               "spos\xC3\xB3"
                               "b wykonania"})
        if (StartsWith(l, w) && line.size() < 40)
            return true;
    return false;
}

// "1. Ugotuj", "2) Odcedź": a line the cook numbered.
bool IsNumbered(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    return i > 0 && i < line.size() && (line[i] == '.' || line[i] == ')');
}

// A step ends at an empty line, at a steps heading or before a numbered line. "1. Ugotuj",
// "makaron", "2. Odcedź" give two steps, "1. Ugotuj makaron" and "2. Odcedź"; the numbers stay in
// the text.
std::vector<WebStep> StepsOf(const std::vector<std::string>& lines, std::size_t from) {
    std::vector<WebStep> steps;
    std::string paragraph;
    auto flush = [&] {
        if (!paragraph.empty())
            steps.push_back(WebStep{"", paragraph});
        paragraph.clear();
    };
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty() || IsStepsHeading(l)) {
            flush();
            continue;
        }
        if (IsNumbered(l))
            flush();
        paragraph += (paragraph.empty() ? "" : " ") + l;
    }
    flush();
    return steps;
}

} // namespace

std::optional<WebRecipe> PlainTextRecipe(std::string_view utf8) {
    const std::vector<std::string> lines = Lines(utf8);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].empty())
        ++i;
    if (i == lines.size())
        return std::nullopt;
    WebRecipe r;
    r.name = lines[i++];
    std::size_t heading = lines.size();
    for (std::size_t k = i; k < lines.size(); ++k)
        if (IsIngredientsHeading(lines[k])) {
            heading = k;
            break;
        }
    // With a heading, whatever stands between the title and the heading is passed over; without
    // one, the block starts right after the title.
    std::size_t k = heading < lines.size() ? heading + 1 : i;
    while (k < lines.size() && lines[k].empty())
        ++k;
    const bool headed = heading < lines.size();
    for (; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (IsStepsHeading(l))
            break;
        if (l.empty()) {
            // Under a heading an empty line may part groups; the steps' heading ends them.
            if (!headed)
                break;
            // The next line with text decides whether the list goes on. A short one is taken as
            // another group of ingredients; the end of the text, a steps heading or a line over 80
            // bytes, more likely a paragraph of the method, ends the list.
            std::size_t next = k + 1;
            while (next < lines.size() && lines[next].empty())
                ++next;
            if (next == lines.size() || !headed || IsStepsHeading(lines[next]) ||
                lines[next].size() > 80)
                break;
            continue;
        }
        r.ingredients.push_back(l);
    }
    // Here k stands on a steps heading, an empty line or the end, and StepsOf skips the first two,
    // so no ingredient is read again as a step.
    r.steps = StepsOf(lines, k);
    // Without the heading any text has a first block: it takes two lines and a step after
    // them to be a recipe.
    if (r.ingredients.empty() || (!headed && (r.ingredients.size() < 2 || r.steps.empty())))
        return std::nullopt;
    return r;
}

} // namespace solvarin
