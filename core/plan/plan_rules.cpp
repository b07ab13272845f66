/*
 * Holds the small decisions on portions, favourites and name lists, working on plain vectors
 * without touching files. Names and titles are compared byte for byte throughout, so a difference
 * in case or spacing makes another name. RecipesNamed and GoneEntries each build a set once and
 * then look titles up in it, in opposite directions.
 */
#include "core/plan/plan_rules.h"

#include <algorithm>
#include <unordered_set>

#include "core/plan/plan_file.h"

namespace solvarin {

int PlanPortionsFor(const TPrzepis& recipe) {
    // Zero stands for no chosen portions: with docelowa 0 and porcje 4.5 the recipe joins with 4.
    const double chosen = recipe.docelowa.ToFloat();
    const double v = chosen != 0.0 ? chosen : recipe.porcje.ToFloat();
    // Truncated as the portions box shows a recipe's portions; out-of-range values clamp.
    if (!(v >= kPlanPortionsMin))
        return kPlanPortionsMin;
    // Both limits are tested on the double, before the cast, because converting a value beyond
    // int's range is undefined.
    if (v >= kPlanPortionsMax)
        return kPlanPortionsMax;
    return static_cast<int>(v);
}

bool ToggleName(std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) {
        names.erase(it);
        return false;
    }
    names.emplace_back(name);
    return true;
}

bool HasName(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::size_t> RecipesNamed(const TKolekcja& kolekcja,
                                      const std::vector<std::string>& names) {
    // The set holds views into `names`, which outlives it here; repeated names collapse, so a
    // recipe is found once.
    const std::unordered_set<std::string_view> wanted(names.begin(), names.end());
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < kolekcja.przepisy.size(); ++i)
        if (wanted.count(kolekcja.przepisy[i].tytul) != 0)
            found.push_back(i);
    return found;
}

std::vector<std::string> NamesFromText(std::string_view text) {
    std::vector<std::string> names;
    while (true) {
        // Without a comma, substr takes all that is left, and the loop ends after that last piece.
        // "mleko, , jajka" gives "mleko" and "jajka".
        const std::size_t comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty())
            names.emplace_back(name);
        if (comma == std::string_view::npos)
            return names;
        text.remove_prefix(comma + 1);
    }
}

// NamesFromText reads the same names back as long as none is empty, holds a comma or has spaces at
// its ends.
std::string NamesText(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) {
        if (!text.empty())
            text += ", ";
        text += n;
    }
    return text;
}

std::vector<bool> GoneEntries(const std::vector<PlanEntry>& plan, const TKolekcja& kolekcja) {
    std::unordered_set<std::string_view> titles;
    for (const TPrzepis& p : kolekcja.przepisy)
        titles.insert(p.tytul);
    // Runs parallel to the plan: element i answers for entry i, so it goes stale once the plan is
    // reordered or changed.
    std::vector<bool> gone;
    gone.reserve(plan.size());
    for (const PlanEntry& e : plan)
        gone.push_back(titles.count(e.tytul) == 0);
    return gone;
}

} // namespace solvarin
