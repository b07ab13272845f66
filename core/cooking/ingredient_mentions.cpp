/*
 * Finds where a step names the recipe's ingredients and decides which amount goes beside each
 * place. FindMentions gathers the whole-word hits of every name, then keeps those that do not
 * overlap, in text order. MentionsWithAmounts walks that list and gives out each line's amount at
 * most once, asking WhatMentionTakes how much a place takes. StepWithAmounts splices the results
 * into the text, relying on that order.
 */
#include "core/cooking/ingredient_mentions.h"

#include <algorithm>

#include "core/cooking/mention_share.h"
#include "core/cooking/word_scan.h"
#include "core/render/page_rules.h"

namespace solvarin {

namespace {

// The lowered names a line may appear as, longest first.
std::vector<std::string> NamesOf(const TSkladnik& line, const TKolekcja& dicts) {
    std::vector<std::string> names{line.nazwa};
    if (const TSlwSkladnik* e = dicts.slwSkladniki.FindExact(line.nazwa))
        for (const std::string* form : {&e->m_lp, &e->m_lm, &e->d_lm, &e->d_lp})
            names.push_back(*form);
    for (std::string& n : names)
        n = Cp1250Lower(n);
    // An empty name would be found at every position, so blank forms must go before the search.
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// False past the end, so a name that closes the step still counts as a whole word.
bool LetterAt(std::string_view s, std::size_t i) {
    return i < s.size() && IsCp1250Letter(static_cast<unsigned char>(s[i]));
}

bool Overlaps(const std::vector<Mention>& taken, std::size_t b, std::size_t len) {
    return std::any_of(taken.begin(), taken.end(), [&](const Mention& m) {
        return b < m.begin + m.length && m.begin < b + len;
    });
}

} // namespace

std::vector<Mention> FindMentions(std::string_view step, const TPrzepis& recipe,
                                  const TKolekcja& dicts) {
    // Offsets found in the lowered copy are used on the step itself, so lowering must keep every
    // byte in its place.
    const std::string lower = Cp1250Lower(step);
    std::vector<Mention> candidates;
    for (std::size_t li = 0; li < recipe.skladniki.size(); ++li) {
        for (const std::string& name : NamesOf(recipe.skladniki[li], dicts)) {
            for (std::size_t at = lower.find(name); at != std::string::npos;
                 at = lower.find(name, at + 1)) {
                // "ser" is refused inside "deser" and "serek"; a space or a comma beside it is no
                // obstacle.
                if ((at > 0 && LetterAt(lower, at - 1)) || LetterAt(lower, at + name.size()))
                    continue;
                candidates.push_back(Mention{at, name.size(), li});
            }
        }
    }
    // Longest first, then the earlier line, then the earlier place.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Mention& a, const Mention& b) {
        if (a.length != b.length)
            return a.length > b.length;
        if (a.line != b.line)
            return a.line < b.line;
        return a.begin < b.begin;
    });
    std::vector<Mention> taken;
    // With "mąka pszenna" (12 bytes) taken at 7, "mąka" at 7 overlaps it and drops out, as does a
    // repeated candidate.
    for (const Mention& c : candidates)
        if (!Overlaps(taken, c.begin, c.length))
            taken.push_back(c);
    // Back from order of preference to text order, which both the first-mention rule and the
    // splicing need.
    std::sort(taken.begin(), taken.end(),
              [](const Mention& a, const Mention& b) { return a.begin < b.begin; });
    return taken;
}

std::string MentionAmount(const TSkladnik& line, const TIlosc& factor, const TKolekcja& dicts,
                          Measures measures) {
    const IngredientCells cells = LineCells(line, factor, dicts, measures);
    if (cells.quantity.empty())
        return {};
    return cells.unit.empty() ? cells.quantity : cells.quantity + " " + cells.unit;
}

std::vector<PlacedMention> MentionsWithAmounts(std::string_view step, const TPrzepis& recipe,
                                               const TKolekcja& dicts, Measures measures) {
    const TIlosc factor = ScalingFactor(recipe);
    std::vector<PlacedMention> out;
    std::vector<bool> shown(recipe.skladniki.size(), false);
    for (const Mention& m : FindMentions(step, recipe, dicts)) {
        PlacedMention placed{m, {}};
        const TSkladnik& line = recipe.skladniki[m.line];
        // A mention with a measure of its own is not the line's amount, and leaves the line's
        // amount to a later mention that takes it whole.
        const MentionTakes takes = WhatMentionTakes(step, m, line);
        if (takes != MentionTakes::OwnMeasure && !shown[m.line]) {
            // A copy, since the factor serves the later mentions too: a half at factor 2 scales by
            // 1, so 2 szklanki stay 2.
            TIlosc share = factor;
            if (takes == MentionTakes::Half)
                share.Multiply(TIlosc{1, 2, false});
            placed.amount = MentionAmount(line, share, dicts, measures);
            shown[m.line] = true;
        }
        out.push_back(std::move(placed));
    }
    return out;
}

std::string StepWithAmounts(std::string_view step, const TPrzepis& recipe, const TKolekcja& dicts,
                            Measures measures) {
    std::string out;
    std::size_t pos = 0;
    for (const PlacedMention& p : MentionsWithAmounts(step, recipe, dicts, measures)) {
        const Mention& m = p.mention;
        // Copies from the last mention's end through this name: in "Zagotuj wodę" the name is
        // bytes 8 to 12, so 12 bytes go out and pos becomes 12. A mention ending before pos would
        // wrap the unsigned length.
        out.append(step.substr(pos, m.begin + m.length - pos));
        pos = m.begin + m.length;
        if (!p.amount.empty())
            out += " (" + p.amount + ")";
    }
    out.append(step.substr(pos));
    return out;
}

} // namespace solvarin
