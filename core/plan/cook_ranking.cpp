/*
 * Ranks the recipes a cook could make by comparing ingredient names, in ASCII upper case, with
 * those at hand and the staples. RankByMissing goes through each recipe's lines once, gathers what
 * is lacking, drops recipes that use nothing at hand or are not allowed, and sorts the rest.
 * RankAndMarkHits runs the same ranking and then carries it over to the recipes' hit marks by
 * position, so the collection must keep its order between the two.
 */
#include "core/plan/cook_ranking.h"

#include <algorithm>
#include <unordered_set>

#include "core/text/polish_order.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

std::unordered_set<std::string> Keys(const std::vector<std::string>& names) {
    std::unordered_set<std::string> keys;
    for (const std::string& n : names)
        keys.insert(AsciiUpper(n));
    return keys;
}

} // namespace

std::vector<std::string> DefaultStaples() {
    return {"s\xF3l", "pieprz", "woda", "cukier", "olej", "ocet", "m\xB9ka pszenna", "przyprawy"};
}

std::vector<CookRank> RankByMissing(const TKolekcja& kolekcja, const std::vector<std::string>& have,
                                    const std::vector<std::string>& staples,
                                    const CookLeaveOut& leaveOut) {
    const std::unordered_set<std::string> haveKeys = Keys(have);
    const std::unordered_set<std::string> stapleKeys = Keys(staples);
    std::vector<CookRank> ranks;
    for (std::size_t i = 0; i < kolekcja.przepisy.size(); ++i) {
        CookRank rank{i, {}};
        bool usesSomething = false;
        std::unordered_set<std::string> seen;
        for (const TSkladnik& line : kolekcja.przepisy[i].skladniki) {
            std::string key = AsciiUpper(line.nazwa);
            // The failed insert is what skips a repeated name, so two lines of one ingredient add
            // a single missing entry.
            if (stapleKeys.count(key) != 0 || !seen.insert(key).second)
                continue;
            if (haveKeys.count(key) != 0)
                usesSomething = true;
            else
                rank.missing.push_back(line.nazwa);
        }
        // A recipe made only of staples, or lacking all its other ingredients, stops at the first
        // test, before its restrictions are looked at.
        if (usesSomething && Allows(leaveOut.food, kolekcja.przepisy[i], leaveOut.table))
            ranks.push_back(std::move(rank));
    }
    // Equal titles keep their collection order only because the sort is stable; the comparison
    // does not look at the position.
    std::stable_sort(ranks.begin(), ranks.end(), [&](const CookRank& a, const CookRank& b) {
        if (a.missing.size() != b.missing.size())
            return a.missing.size() < b.missing.size();
        return PolishLess(kolekcja.przepisy[a.recipe].tytul, kolekcja.przepisy[b.recipe].tytul);
    });
    return ranks;
}

std::vector<CookRank> RankAndMarkHits(TKolekcja& kolekcja, const std::vector<std::string>& have,
                                      const std::vector<std::string>& staples,
                                      const CookLeaveOut& leaveOut) {
    std::vector<CookRank> ranks = RankByMissing(kolekcja, have, staples, leaveOut);
    // Leaves before any mark is cleared, so an empty ranking does not wipe the hits already shown.
    if (ranks.empty())
        return ranks;
    // Old marks are cleared first, otherwise earlier hits would stay among the ranked ones.
    for (TPrzepis& r : kolekcja.przepisy)
        r.znaleziony = false;
    for (const CookRank& rank : ranks)
        kolekcja.przepisy[rank.recipe].znaleziony = true;
    return ranks;
}

std::string MissingText(const CookRank& rank) {
    if (rank.missing.empty())
        return "niczego nie brakuje";
    std::string text = "brakuje " + std::to_string(rank.missing.size()) + ": ";
    for (std::size_t i = 0; i < rank.missing.size(); ++i) {
        if (i != 0)
            text += ", ";
        text += rank.missing[i];
    }
    return text;
}

} // namespace solvarin
