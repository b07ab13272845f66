#pragma once
// Small hand-built collections for the search tests.

#include <initializer_list>
#include <string>

#include "core/model/collection.h"

namespace solvarin::testing {

// A recipe with a title, its categories and its ingredient line names.
inline TPrzepis Recipe(std::string tytul, std::initializer_list<const char*> kategorie = {},
                       std::initializer_list<const char*> skladniki = {}) {
    TPrzepis r;
    r.tytul = std::move(tytul);
    for (const char* k : kategorie)
        r.kategorie.push_back({k});
    for (const char* s : skladniki)
        r.skladniki.push_back({s, {}, {}, {}});
    return r;
}

// A dictionary ingredient with its two genitive forms.
inline TSlwSkladnik Ingredient(std::string nazwa, std::string d_lp, std::string d_lm) {
    return {std::move(nazwa), {}, {}, std::move(d_lm), std::move(d_lp)};
}

} // namespace solvarin::testing
