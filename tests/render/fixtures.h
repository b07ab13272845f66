#pragma once
// Small hand-built collections for the page tests: no database file is read.

#include <string>
#include <string_view>

#include "core/model/collection.h"

namespace solvarin::test {

// One ingredient line; the quantity text goes through the quantity parser.
inline TSkladnik Line(std::string_view ilosc, std::string jednostka, std::string nazwa,
                      std::string uwagi = "") {
    return TSkladnik{std::move(nazwa), ParseIlosc(ilosc), std::move(jednostka), std::move(uwagi)};
}

// szklanka with its real forms, kg whose key is no nominative singular, a unit "u" whose
// forms name themselves, and three ingredients.
inline TKolekcja Dictionaries() {
    TKolekcja k;
    k.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
    k.slwJednostki.Add({"kg", "kilogram", "kilogramy", "kilogramow", "kilograma"});
    k.slwJednostki.Add({"u", "u", "MLM", "DLM", "DLP"});
    k.slwSkladniki.Add({"groch", "groch", "grochy", "grochow", "grochu"});
    k.slwSkladniki.Add({"tylkoDlm", "x", "x", "DLM", ""});
    k.slwSkladniki.Add({"tylkoDlp", "x", "x", "", "DLP"});
    k.slwSkladniki.Add({"puste", "x", "x", "", ""});
    return k;
}

} // namespace solvarin::test
