/*
 * Picks the grammatical form of a unit or ingredient name that goes with a quantity.
 * NumeralFormFor turns the number into one of four forms, with TakesNominativePlural settling
 * whole numbers above 20, and UnitWord and CountedWord read that form from a dictionary entry
 * through FormOf. IngredientWord follows a simpler rule of its own, exactly 1 or not.
 */
#include "core/words/word_forms.h"

#include <cmath>

namespace solvarin {

namespace {

bool IsWhole(double v) {
    return v == std::floor(v);
}

// Polish takes the nominative plural after 22-24, 32-34, ... but the genitive plural after
// 112-114, 212-214, ... (the teens keep it). fmod on the truncated value is exact for any
// double, where a cast to an integer could overflow.
bool TakesNominativePlural(double v) {
    // Written as a negation so that NaN is turned away too. An infinite v counts as whole, but
    // fmod then gives NaN and the final test is false.
    if (!(v > 20) || !IsWhole(v))
        return false;
    const double lastTwo = std::fmod(v, 100.0);
    const double last = std::fmod(v, 10.0);
    const bool teen = lastTwo >= 12 && lastTwo <= 14;
    return last >= 2 && last <= 4 && !teen;
}

} // namespace

std::optional<NumeralForm> NumeralFormFor(double v) {
    // Each rule that holds overrides the ones before it.
    std::optional<NumeralForm> form;
    if (v == 0 || v >= 5)
        form = NumeralForm::d_lm;
    if (v == 1)
        form = NumeralForm::m_lp;
    if (v > 1 && v < 5)
        form = NumeralForm::m_lm;
    // 22 gets d_lm from v >= 5 and is changed to m_lm here; 1.5 gets m_lm above and ends as d_lp
    // below.
    if (TakesNominativePlural(v))
        form = NumeralForm::m_lm;
    if (!IsWhole(v))
        form = NumeralForm::d_lp;
    return form;
}

std::string UnitWord(const TIlosc& q, const TSkladnik* line, const TKolekcja& dicts) {
    if (line == nullptr)
        return {};
    if (q.Written().empty())
        return line->jednostka;
    const TSlwJednostka* e = dicts.slwJednostki.FindExact(line->jednostka);
    if (e == nullptr)
        return line->jednostka;

    const std::string* result = &line->jednostka.str();
    if (const std::optional<NumeralForm> form = NumeralFormFor(q.ToFloat()))
        result = &FormOf(*e, *form);
    // Overrides the numeral form: an entry whose nazwa differs from its m_lp gives nazwa for every
    // number.
    if (e->nazwa != e->m_lp)
        result = &e->nazwa;
    return *result;
}

std::string IngredientWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts) {
    if (line.jednostka.empty() || q.Written().empty())
        return line.nazwa;
    const TSlwSkladnik* e = dicts.slwSkladniki.FindExact(line.nazwa);
    if (e == nullptr)
        return line.nazwa;
    const bool haveMany = !e->d_lm.empty();
    const bool haveOne = !e->d_lp.empty();
    // 1/2 takes d_lm, as the test is for exactly 1.
    if (haveMany && haveOne)
        return q.ToFloat() == 1 ? e->d_lp : e->d_lm;
    if (haveMany)
        return e->d_lm;
    if (haveOne)
        return e->d_lp;
    return line.nazwa;
}

std::string CountedWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts) {
    if (q.IsZero())
        return {};
    const TSlwSkladnik* e = dicts.slwSkladniki.FindExact(line.nazwa);
    if (e == nullptr)
        return {};
    const std::optional<NumeralForm> form = NumeralFormFor(q.ToFloat());
    if (!form)
        return {};
    return FormOf(*e, *form);
}

} // namespace solvarin
