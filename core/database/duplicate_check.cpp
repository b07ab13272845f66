/*
 * Finds recipes that repeat an earlier one under the same ingredient names. Recipes are grouped by
 * a key made of those names; within a group, a pair must share a category and have enough lines
 * with equal amounts per portion. One pass in input order does it all, so the result refers to
 * recipes by their index.
 */
#include "core/database/duplicate_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/text/text.h"

namespace solvarin {

namespace {

// Recipes past this number in a group are compared with the stored ones but not with each other.
constexpr std::size_t kComparedOfAKind = 32;

// The pointers lead into the recipe, which must outlive them unchanged.
std::vector<const TSkladnik*> AmountLines(const TPrzepis& r) {
    std::vector<const TSkladnik*> out;
    for (const TSkladnik& s : r.skladniki) {
        if (!s.ilosc.IsZero())
            out.push_back(&s);
    }
    return out;
}

// The names of the lines with an amount, sorted and joined: equal keys, equal sets.
std::string NameSetKey(const std::vector<const TSkladnik*>& lines) {
    std::set<std::string> names;
    for (const TSkladnik* s : lines)
        names.insert(AsciiUpper(s->nazwa));
    std::string key;
    // The line break keeps names apart: AB, C and A, BC would otherwise give the same key.
    for (const std::string& n : names)
        key += n + '\n';
    return key;
}

bool ShareCategory(const TPrzepis& a, const TPrzepis& b) {
    return std::any_of(a.kategorie.begin(), a.kategorie.end(), [&](const TKategoria& ka) {
        return std::any_of(b.kategorie.begin(), b.kategorie.end(), [&](const TKategoria& kb) {
            return AsciiUpper(ka.nazwa) == AsciiUpper(kb.nazwa);
        });
    });
}

// a.ilosc / a.porcje == b.ilosc / b.porcje, compared crosswise so no division is needed.
bool SamePerPortion(const TSkladnik& a, const TIlosc& porcjeA, const TSkladnik& b,
                    const TIlosc& porcjeB) {
    // 200 for 4 portions matches 100 for 2, as 200 × 2 = 100 × 4.
    TIlosc x = a.ilosc;
    x.Multiply(porcjeB);
    TIlosc y = b.ilosc;
    y.Multiply(porcjeA);
    return !x.IsZero() && x.Licznik == y.Licznik && x.Mianownik == y.Mianownik;
}

std::size_t SameAmounts(const TPrzepis& a, const std::vector<const TSkladnik*>& la,
                        const TPrzepis& b, const std::vector<const TSkladnik*>& lb) {
    // Each line of lb can be matched once, so a line repeated in la does not count twice against a
    // single partner.
    std::vector<bool> used(lb.size(), false);
    std::size_t same = 0;
    for (const TSkladnik* x : la) {
        for (std::size_t j = 0; j < lb.size(); ++j) {
            if (!used[j] && AsciiUpper(x->nazwa) == AsciiUpper(lb[j]->nazwa) &&
                x->jednostka == lb[j]->jednostka &&
                SamePerPortion(*x, a.porcje, *lb[j], b.porcje)) {
                used[j] = true;
                ++same;
                break;
            }
        }
    }
    return same;
}

} // namespace

std::vector<DuplicateRecipe> FindDuplicateRecipes(const std::vector<TPrzepis>& recipes) {
    std::vector<DuplicateRecipe> found;
    std::map<std::string, std::vector<std::size_t>> byNames;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto lines = AmountLines(recipes[i]);
        // Without amounts or portions there is nothing to compare per portion.
        if (lines.empty() || recipes[i].porcje.IsZero())
            continue;
        std::vector<std::size_t>& earlier = byNames[NameSetKey(lines)];
        for (const std::size_t e : earlier) {
            if (!ShareCategory(recipes[e], recipes[i]))
                continue;
            const auto other = AmountLines(recipes[e]);
            const std::size_t same = SameAmounts(recipes[e], other, recipes[i], lines);
            const std::size_t longest = std::max(other.size(), lines.size());
            // At least a third must agree: of 7 lines, 3 suffice (9 >= 7) but 2 do not (6 < 7).
            if (same * 3 >= longest) {
                found.push_back({e, i, same, longest});
                // Only the earliest match is reported for a recipe.
                break;
            }
        }
        // A file of thousands of recipes of one list of ingredients must not take quadratic
        // time: a recipe is compared with the first few of its kind only.
        if (earlier.size() < kComparedOfAKind)
            earlier.push_back(i);
    }
    return found;
}

} // namespace solvarin
