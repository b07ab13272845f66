/*
 * Rewrites in place the texts of recipes that come from outside. EachText holds the one list of a
 * recipe's text fields, and both entry points pass it the functions to apply, differing only in
 * the one for pieces and remarks. A text field added to the recipe must be added there too, or it
 * passes through unchanged.
 */
#include "core/exchange/outside_text.h"

#include "core/text/markup_text.h"

namespace solvarin {

namespace {

// Every text of the recipe: `piece` for the description pieces and remarks, `value` for the
// rest.
template <class Piece, class Value> void EachText(TPrzepis& r, Piece piece, Value value) {
    for (std::string* text : {&r.tytul, &r.autor, &r.ocena, &r.zdjecie})
        *text = value(*text);
    r.tervina = value(r.tervina);
    for (TKategoria& k : r.kategorie)
        k.nazwa = value(k.nazwa);
    for (TSkladnik& s : r.skladniki) {
        s.nazwa = value(s.nazwa);
        s.jednostka = value(s.jednostka);
        s.uwagi = piece(s.uwagi);
    }
    for (std::string& p : r.opis)
        p = piece(p);
}

template <class Entry> Dictionary<Entry> Disarmed(const Dictionary<Entry>& dictionary) {
    Dictionary<Entry> out;
    // Each entry is changed as a copy and put into a fresh dictionary, so that Add takes in the
    // words in their changed form.
    for (Entry e : dictionary.entries()) {
        for (std::string* text : {&e.nazwa, &e.m_lp, &e.m_lm, &e.d_lm, &e.d_lp})
            *text = EscapeAngles(*text);
        out.Add(std::move(e));
    }
    return out;
}

} // namespace

void EscapePlainRecipe(TPrzepis& przepis) {
    EachText(przepis, EscapeMarkup, EscapeAngles);
}

void DisarmImported(TKolekcja& imported) {
    for (TPrzepis& r : imported.przepisy)
        EachText(r, DisarmMarkup, EscapeAngles);
    imported.slwJednostki = Disarmed(imported.slwJednostki);
    imported.slwSkladniki = Disarmed(imported.slwSkladniki);
}

} // namespace solvarin
