// What import reads from a saved web page, over arbitrary bytes: the JSON-LD blocks, texts
// made plain, ISO durations, ingredient lines, the page read with the HTML parser, plain text,
// and the durations cooking mode finds in a step. Durations come in order, never overlap, stay
// inside the text and within a year; a plain text has no white space at its ends and no double
// space; every line read from a line keeps it whole as its original.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cooking/durations.h"
#include "core/exchange/html_page.h"
#include "core/exchange/ingredient_line.h"
#include "core/exchange/plain_recipe.h"
#include "core/exchange/web_text.h"
#include "core/model/collection.h"
#include "property.h"

namespace {

using namespace solvarin;

constexpr long long kYear = 366LL * 86400;

void CheckDurations(std::string_view text) {
    std::size_t end = 0;
    for (const FoundDuration& d : FindDurations(text)) {
        SOLVARIN_PROPERTY(d.begin >= end);
        SOLVARIN_PROPERTY(d.length > 0 && d.begin + d.length <= text.size());
        SOLVARIN_PROPERTY(d.seconds > 0 && d.seconds <= kYear);
        SOLVARIN_PROPERTY(d.upper == 0 || (d.upper >= d.seconds && d.upper <= kYear));
        end = d.begin + d.length;
    }
}

void CheckPlain(std::string_view html) {
    const std::string plain = PlainText(html);
    if (plain.empty())
        return;
    SOLVARIN_PROPERTY(plain.front() != ' ' && plain.back() != ' ');
    SOLVARIN_PROPERTY(plain.find("  ") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDurations(text);
    CheckPlain(text);
    for (const std::string& block : JsonLdBlocks(text))
        SOLVARIN_PROPERTY(block.size() < size);
    if (const auto minutes = DurationMinutes(text))
        SOLVARIN_PROPERTY(*minutes >= 0 && *minutes <= 1000000);
    static const TKolekcja dicts;
    static const IngredientLineReader reader(dicts);
    reader.Read(text);
    for (const ReadLine& line : reader.ReadAll(text))
        SOLVARIN_PROPERTY(line.original == text);
    (void)GroupHeading(text);
    const HtmlPage page = ReadHtmlPage(text);
    for (const std::string& block : page.jsonLd)
        SOLVARIN_PROPERTY(block.size() < size);
    (void)PlainTextRecipe(text);
    return 0;
}
