/*
 * Answers which cases a word can stand for by looking it up in a table of declined adjectives. The
 * lemmas are written in UTF-8, converted to Windows-1250 and expanded by Decline into their
 * nominative and genitive forms, each stored with its case bits. The table is built at the first
 * question and only read afterwards. Other cases are not entered, so a form such as "dużym" gives
 * 0 just like an unknown word.
 */
#include "core/database/remark_adjectives.h"

#include <string>
#include <unordered_map>

#include "core/text/text.h"

namespace solvarin {

namespace {

// Nominative masculine singular, as the remarks use them; the other forms follow the
// declension: -y (duży, duża, duże, dużego, dużej, dużych), -ki/-gi (miękki, miękka, miękkie,
// miękkiego...), soft -i (średni, średnia, średnie, średniego...).
constexpr const char* kLemmas[] = {"biały",          "błyskawiczny",
                                   "chlebowy",       "ciemny",
                                   "ciepły",         "cienki",
                                   "czarny",         "czerstwy",
                                   "dojrzały",       "drobiowy",
                                   "drobny",         "drylowany",
                                   "duży",           "edamski",
                                   "gazowany",       "gęsty",
                                   "gorący",         "gorzki",
                                   "górski",         "gruboziarnisty",
                                   "inny",           "jagnięcy",
                                   "jasny",          "jaśminowy",
                                   "jędrny",         "kakaowy",
                                   "kamienny",       "klarowany",
                                   "kruchy",         "kwaskowaty",
                                   "kwaskowy",       "kwaśny",
                                   "leśny",          "letni",
                                   "lniany",         "lodowaty",
                                   "mały",           "masłowy",
                                   "mączysty",       "miękki",
                                   "mielony",        "mocny",
                                   "młody",          "mrożony",
                                   "namoczony",      "niepasteryzowany",
                                   "niesłodzony",    "niesolony",
                                   "obrany",         "oczyszczony",
                                   "odsączony",      "okrągłoziarnisty",
                                   "palony",         "pasteryzowany",
                                   "pełnoziarnisty", "pełny",
                                   "płaski",         "podwawelski",
                                   "pokrojony",      "pokruszony",
                                   "posiekany",      "poszatkowany",
                                   "późny",          "półtłusty",
                                   "prażony",        "przegotowany",
                                   "przeciśnięty",   "przerośnięty",
                                   "razowy",         "rozgnieciony",
                                   "roztarty",       "roztopiony",
                                   "rzepakowy",      "rzymski",
                                   "ryżowy",         "sałatkowy",
                                   "schłodzony",     "sernikowy",
                                   "słodki",         "solony",
                                   "sparzony",       "starty",
                                   "suchy",          "surowy",
                                   "suszony",        "szary",
                                   "szpikowy",       "średni",
                                   "świeży",         "tarty",
                                   "tłusty",         "twardy",
                                   "ugotowany",      "umyty",
                                   "uprażony",       "utłuczony",
                                   "wędzony",        "wieprzowy",
                                   "wołowy",         "wrzący",
                                   "wyciśnięty",     "wymoczony",
                                   "wytrawny",       "zamrożony",
                                   "zgnieciony",     "zielony",
                                   "ziarnisty",      "zimny",
                                   "zmielony",       "żółty"};

using FormTable = std::unordered_map<std::string, unsigned>;

// Bits are added to those already there, so a form that two lemmas share keeps the cases of both,
// whatever the order of the list.
void Put(FormTable& t, std::string form, unsigned cases) {
    t[std::move(form)] |= cases;
}

// Expects a non-empty lowercase lemma ending in y or i. The last letter is cut off and the endings
// are joined to the stem; a lemma ending in anything other than y would be declined as if it ended
// in i.
void Decline(FormTable& t, const std::string& lemma) {
    const std::string stem = lemma.substr(0, lemma.size() - 1);
    if (lemma.back() == 'y') {
        Put(t, stem + "y", kNomSg);
        Put(t, stem + "a", kNomSg);
        // One spelling serves the neuter singular and the plural, so "duże" gets 1 | 2 = 3 and
        // agrees with a name in either number.
        Put(t, stem + "e", kNomSg | kNomPl);
        Put(t, stem + "ego", kGenSg);
        // The feminine genitive; together with the -ego form it carries the singular bit, so
        // "dużej" does not pass where a genitive plural is needed.
        Put(t, stem + "ej", kGenSg);
        Put(t, stem + "ych", kGenPl);
        return;
    }
    // After k and g the feminine has no i (miękka); after a soft consonant it keeps it (średnia).
    const bool hard = stem.back() == 'k' || stem.back() == 'g';
    Put(t, lemma, kNomSg);
    Put(t, stem + (hard ? "a" : "ia"), kNomSg);
    Put(t, stem + "ie", kNomSg | kNomPl);
    Put(t, stem + "iego", kGenSg);
    Put(t, stem + "iej", kGenSg);
    Put(t, stem + "ich", kGenPl);
}

const FormTable& Forms() {
    // A local static is initialised once, even when several threads ask at the same time, and the
    // table is const from then on.
    static const FormTable table = [] {
        FormTable t;
        // Converted before declining, so that the keys are in the same encoding as the words
        // looked up.
        for (const char* lemma : kLemmas)
            Decline(t, Utf8ToCp1250(lemma));
        return t;
    }();
    return table;
}

} // namespace

// The word must already be in lower case, as no folding is done here: "Duże" would give 0. Every
// stored entry has at least one bit, so 0 always means not found. Callers test the result as a
// mask: "dużych" is 8, which meets kGenitive (12) but not kNominative (3).
unsigned AdjectiveCases(std::string_view lowered) {
    const auto it = Forms().find(std::string(lowered));
    return it == Forms().end() ? 0 : it->second;
}

} // namespace solvarin
