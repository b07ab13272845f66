#pragma once
// Small hand-built kitchens for the plan tests: real unit keys, a few ingredients.

#include <string>
#include <string_view>

#include "core/model/collection.h"
#include "core/text/text.h"

namespace solvarin::test {

// Windows-1250 bytes of UTF-8 source text, so the tables read as Polish.
inline std::string W(std::string_view utf8) {
    return Utf8ToCp1250(utf8);
}

// One ingredient line from UTF-8 text; the quantity goes through the quantity parser.
inline TSkladnik L(std::string_view ilosc, std::string_view jednostka, std::string_view nazwa,
                   std::string_view uwagi = "") {
    return TSkladnik{W(nazwa), ParseIlosc(ilosc), W(jednostka), W(uwagi)};
}

inline TPrzepis Recipe(std::string_view tytul, std::string_view porcje,
                       std::vector<TSkladnik> lines) {
    TPrzepis r;
    r.tytul = W(tytul);
    r.porcje = ParseIlosc(porcje);
    r.skladniki = std::move(lines);
    return r;
}

// The units of the exact families and szt. with the forms of the delivered dictionary, and
// ingredients with their genitive forms.
inline TKolekcja Kitchen() {
    TKolekcja k;
    const char* units[][5] = {
        {"g", "gram", "gramy", "gramów", "grama"},
        {"dag", "dekagram", "dekagramy", "dekagramów", "dekagrama"},
        {"kg", "kilogram", "kilogramy", "kilogramów", "kilograma"},
        {"ml", "mililitr", "mililitry", "mililitrów", "mililitra"},
        {"l", "litr", "litry", "litrów", "litra"},
        {"szt.", "sztuka", "sztuki", "sztuk", "sztuki"},
        {"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"},
        {"łyżka", "łyżka", "łyżki", "łyżek", "łyżki"},
        {"łyżeczka", "łyżeczka", "łyżeczki", "łyżeczek", "łyżeczki"},
    };
    for (const auto& u : units)
        k.slwJednostki.Add({W(u[0]), W(u[1]), W(u[2]), W(u[3]), W(u[4])});
    const char* ingredients[][5] = {
        {"mąka", "mąka", "mąki", "mąki", "mąki"},
        {"cebula", "cebula", "cebule", "cebuli", "cebuli"},
        {"mleko", "mleko", "mleka", "mleka", "mleka"},
        {"cukier", "cukier", "cukry", "cukru", "cukru"},
        {"śmietana", "śmietana", "śmietany", "śmietan", "śmietany"},
        {"jajko", "jajko", "jajka", "jajek", "jajka"},
    };
    for (const auto& i : ingredients)
        k.slwSkladniki.Add({W(i[0]), W(i[1]), W(i[2]), W(i[3]), W(i[4])});
    return k;
}

} // namespace solvarin::test
