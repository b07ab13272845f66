#pragma once
// Help for a new dictionary word: its four forms proposed from a known word, and how a line
// reads with them.

#include <array>
#include <string>
#include <string_view>

#include "core/model/collection.h"

namespace solvarin {

// Four forms proposed for a new word, and whether the rule stands behind them.
template <class Entry> struct FormsProposal {
    Entry forms;
    // False when the forms are the word itself, unchanged, for the cook to check every one.
    bool sure = false;
};

// The four forms of a new word, from the entry whose name shares the longest ending with it
// (the first such entry in dictionary order): each form of that entry with its changed ending
// put on the new word ("filiżanka" after "szklanka": filiżanka, filiżanki, filiżanek,
// filiżanki). Sure only when the words share an ending of two letters or more and every
// change lies within it; otherwise ("skyr" after "cukier" would give "sry") the word itself
// four times, not sure.
FormsProposal<TSlwJednostka> ProposeUnitForms(const TKolekcja& kolekcja, std::string_view nazwa);
FormsProposal<TSlwSkladnik> ProposeIngredientForms(const TKolekcja& kolekcja,
                                                   std::string_view nazwa);

// As ProposeIngredientForms for a counted word as read after `quantity`, in the form that
// number needs (NumeralFormFor: "marchewki" after 2 is m_lm): matched against that form of the
// counted entries (d_lm differs from d_lp) and carried over from it ("marchewki" after
// "bułki": marchewka, marchewki, marchewek, marchewki). The name stays the word as given; a
// quantity no rule speaks for reads as 1.
FormsProposal<TSlwSkladnik> ProposeCountedForms(const TKolekcja& kolekcja, std::string_view nazwa,
                                                const TIlosc& quantity);

// The quantities a preview shows a line at: 1, 2, 5 and 1/2.
std::array<TIlosc, 4> PreviewQuantities();

// How the line reads at each preview quantity ("2 szklanki mąki"), as the page writes it:
// the quantity, the unit word and the ingredient word, joined by single spaces; the two
// entries given (null: looked up in the collection) take the place of the dictionaries'.
std::array<std::string, 4> PreviewLine(const TKolekcja& kolekcja, const TSkladnik& line,
                                       const TSlwJednostka* unit, const TSlwSkladnik* ingredient);

} // namespace solvarin
