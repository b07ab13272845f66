#pragma once
// Grammatical word forms for a quantity, from the dictionaries.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/collection.h"

namespace solvarin {

// The four grammatical forms of a dictionary entry.
enum class NumeralForm { m_lp, m_lm, d_lm, d_lp };

// The entry's form `form` (a unit or an ingredient entry: both have the same four forms).
template <class Entry> const std::string& FormOf(const Entry& e, NumeralForm form) {
    switch (form) {
    case NumeralForm::m_lp:
        return e.m_lp;
    case NumeralForm::m_lm:
        return e.m_lm;
    case NumeralForm::d_lm:
        return e.d_lm;
    case NumeralForm::d_lp:
        return e.d_lp;
    }
    return e.nazwa;
}

// The form Polish takes after the number v: m_lp after 1; m_lm after 1 < v < 5 and after
// 22-24, 32-34, ... (not 112-114); d_lm after 0, 5 and more; d_lp after any fraction.
// nullopt where no rule speaks (a negative whole number).
std::optional<NumeralForm> NumeralFormFor(double v);

// The unit word for the scaled quantity q: empty without a line; the stored unit when q is
// zero or the dictionary lacks it; else the form that Polish numerals need
// (1 szklanka, 2 szklanki, 5 szklanek, 22 szklanki, 112 szklanek, 1/2 szklanki).
std::string UnitWord(const TIlosc& q, const TSkladnik* line, const TKolekcja& dicts);

// The ingredient name after a unit: as stored without a unit, for zero q or a name missing
// from the dictionary; else d_lp for exactly 1 and d_lm otherwise (or whichever is non-empty).
std::string IngredientWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts);

// A counted ingredient (the line's unit dropped) inflected by the number q from its own entry:
// 1 jajko, 2 jajka, 5 jajek, 22 jajka, 112 jajek, 1/2 jajka. Empty when q is zero, the entry is
// missing or its form for q is empty. The entry is taken at its word: a counted ingredient's
// d_lm must be its true genitive plural (5 pomarańczy, 5 jajek), not a bulk genitive.
std::string CountedWord(const TIlosc& q, const TSkladnik& line, const TKolekcja& dicts);

} // namespace solvarin
