#pragma once
// The pieces of a saved web page a recipe is read from: its JSON-LD blocks, and strings in it
// that still carry HTML.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// The contents of every <script type="application/ld+json"> element of an HTML page, in page
// order (tag and attribute names in any case, the type's value with or without quotes).
std::vector<std::string> JsonLdBlocks(std::string_view html);

// UTF-8 text with HTML in it made plain: tags removed (a <br> or block tag leaves a space),
// entities replaced (named ones sites use, &#NNN; and &#xHH;), white space folded to single
// spaces and trimmed. An unknown entity stays as written.
std::string PlainText(std::string_view html);

// Whole minutes of an ISO 8601 duration ("PT1H30M", "P0DT2H", "PT90M", a fraction of the last
// part "PT1.5H"; "PT20M30S" rounds the seconds up); nullopt for anything else, empty included.
std::optional<int> DurationMinutes(std::string_view iso);

// An ISO 8601 duration of whole minutes: "PT1H30M", "PT45M", "PT2H"; empty for 0 or less.
std::string DurationText(int minutes);

} // namespace solvarin
