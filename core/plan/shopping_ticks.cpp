/*
 * Keeps the set of ticked ingredient names for one shopping list and stores it as a list of names
 * under the list's own name. IsTicked, ToggleTick and LoadShoppingTicks go through Find, so they
 * share one rule for equal names. TicksOf ties a stored set to its list, so ticks of an earlier
 * list are not applied to another.
 */
#include "core/plan/shopping_ticks.h"

#include <algorithm>

#include "core/plan/plan_file.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// A template so that a const vector gives a const iterator and a mutable one gives the iterator
// ToggleTick erases by.
template <class Names> auto Find(Names& names, std::string_view nazwa) {
    const std::string key = AsciiUpper(nazwa);
    return std::find_if(names.begin(), names.end(),
                        [&key](const std::string& n) { return AsciiUpper(n) == key; });
}

} // namespace

bool IsTicked(const ShoppingTicks& ticks, std::string_view nazwa) {
    return Find(ticks.ticked, nazwa) != ticks.ticked.end();
}

bool ToggleTick(ShoppingTicks& ticks, std::string_view nazwa) {
    const auto at = Find(ticks.ticked, nazwa);
    if (at != ticks.ticked.end()) {
        ticks.ticked.erase(at);
        return false;
    }
    ticks.ticked.emplace_back(nazwa);
    return true;
}

ShoppingTicks LoadShoppingTicks(const std::filesystem::path& path) {
    std::vector<std::string> lines = LoadNameList(path);
    ShoppingTicks ticks;
    if (lines.empty())
        return ticks;
    ticks.list = lines.front();
    // Names equal but for ASCII case count as one and the first spelling stays; with two kept,
    // ToggleTick would erase one and the name would still be ticked.
    for (auto line = lines.begin() + 1; line != lines.end(); ++line)
        if (!IsTicked(ticks, *line))
            ticks.ticked.push_back(*line);
    return ticks;
}

std::vector<std::string> TicksOf(const std::filesystem::path& path, std::string_view list) {
    ShoppingTicks ticks = LoadShoppingTicks(path);
    if (ticks.list != list)
        return {};
    // A member of a local is not moved by a plain return, so the move is spelled out to spare a
    // copy.
    return std::move(ticks.ticked);
}

void SaveShoppingTicks(const std::filesystem::path& path, const ShoppingTicks& ticks) {
    // Ticks of no named list could not be told apart from a list's name when read back.
    if (ticks.list.empty())
        return SaveNameList(path, {});
    std::vector<std::string> lines{ticks.list};
    lines.insert(lines.end(), ticks.ticked.begin(), ticks.ticked.end());
    SaveNameList(path, lines);
}

} // namespace solvarin
