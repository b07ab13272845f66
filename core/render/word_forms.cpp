#include "render/word_forms.h"

#include <cmath>

namespace solvarin {

namespace {

// ToText reduces in place, so the caller's quantity is only ever looked at through a copy.
bool WrittenEmpty(const TIlosc& q) {
    TIlosc copy = q;
    return copy.ToText().empty();
}

bool IsWhole(double v) {
    return v == std::floor(v);
}

// Polish takes the nominative plural after 22-24, 32-34, ... but the genitive plural after
// 112-114, 212-214, ... (the teens keep it). fmod on the truncated value is exact for any
// double, where a cast to an integer could overflow.
bool TakesNominativePlural(double v) {
    // 2 to 4 and 12 to 14 stop here: NumeralFormFor covers the former itself, and the latter keep
    // the genitive plural.
    if (!(v > 20) || !IsWhole(v))
        return false;
    // 22 gives 22 and 2, so it qualifies; 112 gives 12 and 2, so the teen test rejects it.
    const double lastTwo = std::fmod(v, 100.0);
    const double last = std::fmod(v, 10.0);
    const bool teen = lastTwo >= 12 && lastTwo <= 14;
    return last >= 2 && last <= 4 && !teen;
}

} // namespace

std::string UnitWord(const TIlosc& q, const TSkladnik* line, const TKolekcja& dicts) {
    if (line == nullptr)
        return {};
    if (WrittenEmpty(q))
        return line->jednostka;
    const TSlwJednostka* e = dicts.slwJednostki.FindExact(line->jednostka);
    if (e == nullptr)
        return line->jednostka;

    // Each rule that holds overrides the ones before it.
    const double v = q.ToFloat();
    const std::string* result = &line->jednostka;
    if (v == 0 || v >= 5)
        result = &e->d_lm;
    if (v == 1)
        result = &e->m_lp;
    if (v > 1 && v < 5)
        result = &e->m_lm;
    if (TakesNominativePlural(v))
        result = &e->m_lm;
    if (!IsWhole(v))
        result = &e->d_lp;
    if (e->nazwa != e->m_lp)
        result = &e->nazwa;
    return *result;
}

std::string IngredientWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts) {
    if (line.jednostka.empty() || WrittenEmpty(q))
        return line.nazwa;
    const TSlwSkladnik* e = dicts.slwSkladniki.FindExact(line.nazwa);
    if (e == nullptr)
        return line.nazwa;
    const bool haveMany = !e->d_lm.empty();
    const bool haveOne = !e->d_lp.empty();
    if (haveMany && haveOne)
        return q.ToFloat() == 1 ? e->d_lp : e->d_lm;
    if (haveMany)
        return e->d_lm;
    if (haveOne)
        return e->d_lp;
    return line.nazwa;
}

} // namespace solvarin
