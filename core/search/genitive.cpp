/*
 * Picks the dictionary's form of an ingredient name that suits a quantity, falling back to the
 * name itself.
 */
#include "core/search/genitive.h"

#include <cmath>

namespace solvarin {

namespace {

std::string FormFor(double v, const TSlwSkladnik& entry) {
    if (!entry.d_lp.empty() && !entry.d_lm.empty()) {
        // The fraction test decides only below 1: 0.5 takes d_lm, while exactly 1 takes d_lp.
        const bool fractional = v != std::trunc(v);
        return (fractional || v > 1) ? entry.d_lm : entry.d_lp;
    }
    if (!entry.d_lp.empty())
        return entry.d_lp;
    // May be empty too; the caller then returns the plain name.
    return entry.d_lm;
}

} // namespace

std::string IngredientGenitive(const TIlosc& q, std::string_view name, const TKolekcja& dicts) {
    if (name.empty())
        return {};
    TIlosc reduced = q;
    reduced.Reduce();
    if (reduced.Written().empty())
        return std::string(name);
    const TSlwSkladnik* entry = dicts.slwSkladniki.FindExact(name);
    if (entry == nullptr)
        return std::string(name);
    std::string form = FormFor(reduced.ToFloat(), *entry);
    return form.empty() ? std::string(name) : form;
}

} // namespace solvarin
