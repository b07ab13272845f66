#pragma once
// An own recipe of one ingredient line, saved with the words it brings, for tests of the cook's
// own words.

#include <string>

#include "core/database/own_recipes.h"
#include "core/model/collection.h"
#include "core/quantity/quantity.h"

namespace solvarin::test {

// Saves `tytul` (category `kategoria`, one line "`ilosc` `jednostka` `nazwa`") with `words` as
// the cook's own recipe of `folder`, whose collection `k` is already loaded.
inline void AddOneLineOwnRecipe(TKolekcja& k, const ProgramFolder& folder, const std::string& tytul,
                                const std::string& kategoria, const char* ilosc,
                                const std::string& jednostka, const std::string& nazwa,
                                const NewWords& words) {
    TPrzepis r;
    r.tytul = tytul;
    r.kategorie.push_back({kategoria});
    TSkladnik s;
    s.nazwa = nazwa;
    s.jednostka = jednostka;
    s.ilosc = ParseIlosc(ilosc);
    r.skladniki.push_back(s);
    AddOwnRecipe(k, folder, r, words);
}

} // namespace solvarin::test
