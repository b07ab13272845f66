#pragma once
// The recipe records. All text is Windows-1250 bytes; an empty string means "not given".
// The few distinct names (ingredients, units, categories, cuisines) are held as numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/date_time.h"
#include "core/model/name.h"
#include "core/quantity/quantity.h"

namespace solvarin {

// One ingredient line of a recipe.
struct TSkladnik {
    Name nazwa;        // ingredient name, key of the ingredient dictionary
    TIlosc ilosc;      // amount for `porcje` portions
    Name jednostka;    // unit name, key of the unit dictionary
    std::string uwagi; // remark (the element's text), may be empty
};

// One category of a recipe.
struct TKategoria {
    Name nazwa;
};

// A unit dictionary entry: the key and its four grammatical forms.
struct TSlwJednostka {
    std::string nazwa; // key
    std::string m_lp;  // nominative singular
    std::string m_lm;  // nominative plural
    std::string d_lm;  // genitive plural
    std::string d_lp;  // genitive singular
};

// An ingredient dictionary entry, same five fields as a unit entry.
struct TSlwSkladnik {
    std::string nazwa;
    std::string m_lp;
    std::string m_lm;
    std::string d_lm;
    std::string d_lp;
};

// One recipe, fields in the declared order of the format; created only by the reader.
struct TPrzepis {
    TIlosc docelowa;     // chosen portions, zero = none chosen; never equal to porcje when set
    Name tervina;        // cuisine
    std::string ocena;   // rating
    std::string zdjecie; // photo reference (only emptiness matters)
    int32_t kalorie = 0; // kcal, 0 = not given
    TDateTime czas = 0;  // preparation time as a time of day, 0 = not given
    std::string autor;
    std::string tytul;
    bool znaleziony = false; // hit of the last search
    bool ulubione = false;   // set exactly when the attribute is "true"
    TDateTime data = 0;      // entry date, 0 = not given
    std::vector<TSkladnik> skladniki;
    std::vector<TKategoria> kategorie;
    std::vector<std::string> opis; // description pieces
    TIlosc porcje;                 // portions the quantities are written for, zero = not given
};

} // namespace solvarin
