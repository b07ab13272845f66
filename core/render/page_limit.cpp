#include "core/render/page_limit.h"

#include "core/text/errors.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Values may hold later placeholders, so hand-edited fields can multiply the page at every
// step; refuse before the memory runs out rather than after. Occurrences are counted only when
// even a page made of nothing but the placeholder could pass the limit.
void RefuseGrowthPastLimit(std::string_view page, std::string_view placeholder,
                           std::size_t growth) {
    const std::size_t room = page.size() < kMaxPageBytes ? kMaxPageBytes - page.size() : 0;
    if (page.size() / placeholder.size() <= room / growth)
        return;
    std::size_t count = 0;
    for (std::size_t at = page.find(placeholder); at != std::string_view::npos;
         at = page.find(placeholder, at + placeholder.size()))
        ++count;
    if (count > room / growth)
        throw Error("Strona przepisu przekroczy\u0142aby 256 MB: pola przepisu w bazie danych "
                    "powtarzaj\u0105 w sobie znaczniki szablonu.");
}

} // namespace

std::string ReplaceWithinPageLimit(std::string_view page, std::string_view placeholder,
                                   std::string_view value) {
    if (!placeholder.empty() && value.size() > placeholder.size())
        RefuseGrowthPastLimit(page, placeholder, value.size() - placeholder.size());
    return ReplaceAll(page, placeholder, value);
}

} // namespace solvarin
