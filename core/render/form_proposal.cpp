#include "core/render/form_proposal.h"

#include <optional>

#include "core/words/word_forms.h"

namespace solvarin {

namespace {

std::size_t CommonEnding(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

std::size_t CommonStart(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// An ending shorter than this says little about how a word inflects ("r" of "cukier" and
// "skyr").
constexpr std::size_t kSureEnding = 2;

// The form `form` of the known word `known`, carried over to `word`: the part of `known` that
// the form changes is replaced on `word` the same way. Empty when the part changed is longer
// than `shared`, the ending both words have: the change would reach into letters the words
// do not share.
std::optional<std::string> CarryOver(std::string_view known, std::string_view form,
                                     std::string_view word, std::size_t shared) {
    if (form.empty())
        return std::string();
    const std::size_t kept = CommonStart(known, form);
    const std::size_t cut = known.size() - kept;
    if (cut > shared || cut >= word.size())
        return std::nullopt;
    return std::string(word.substr(0, word.size() - cut)) + std::string(form.substr(kept));
}

// The entry's form the new word stands in. The known word's own name may be an abbreviation
// ("g" for gram); its nominative singular is the word the forms were made from.
template <class Entry> const std::string& StandingForm(const Entry& e, NumeralForm form) {
    if (form == NumeralForm::m_lp && e.m_lp.empty())
        return e.nazwa;
    return FormOf(e, form);
}

template <class Entry>
FormsProposal<Entry> Propose(const Dictionary<Entry>& dictionary, std::string_view nazwa,
                             NumeralForm standsIn = NumeralForm::m_lp, bool counted = false) {
    const Entry* best = nullptr;
    std::size_t bestEnding = 0;
    for (const Entry& e : dictionary.entries()) {
        // A counted word inflects as counted entries do (1/2 jajka), not as a bulk plural
        // (1 kg gruszek).
        if (counted && e.d_lm == e.d_lp)
            continue;
        const std::size_t ending = CommonEnding(StandingForm(e, standsIn), nazwa);
        if (ending > bestEnding) {
            best = &e;
            bestEnding = ending;
        }
    }
    const std::string word(nazwa);
    const FormsProposal<Entry> unsure{Entry{word, word, word, word, word}, false};
    if (!best || bestEnding < kSureEnding)
        return unsure;
    const std::string& known = StandingForm(*best, standsIn);
    FormsProposal<Entry> proposal{Entry{word, {}, {}, {}, {}}, true};
    std::string* forms[] = {&proposal.forms.m_lp, &proposal.forms.m_lm, &proposal.forms.d_lm,
                            &proposal.forms.d_lp};
    const std::string* from[] = {&best->m_lp, &best->m_lm, &best->d_lm, &best->d_lp};
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<std::string> carried = CarryOver(known, *from[i], word, bestEnding);
        if (!carried)
            return unsure;
        *forms[i] = std::move(*carried);
    }
    return proposal;
}

} // namespace

FormsProposal<TSlwJednostka> ProposeUnitForms(const TKolekcja& kolekcja, std::string_view nazwa) {
    return Propose(kolekcja.slwJednostki, nazwa);
}

FormsProposal<TSlwSkladnik> ProposeIngredientForms(const TKolekcja& kolekcja,
                                                   std::string_view nazwa) {
    return Propose(kolekcja.slwSkladniki, nazwa);
}

FormsProposal<TSlwSkladnik> ProposeCountedForms(const TKolekcja& kolekcja, std::string_view nazwa,
                                                const TIlosc& quantity) {
    const NumeralForm standsIn = NumeralFormFor(quantity.ToFloat()).value_or(NumeralForm::m_lp);
    return Propose(kolekcja.slwSkladniki, nazwa, standsIn, true);
}

// Polish grammar asks for a different form after each: nominative singular, nominative plural,
// genitive plural and genitive singular.
std::array<TIlosc, 4> PreviewQuantities() {
    return {TIlosc{1, 1}, TIlosc{2, 1}, TIlosc{5, 1}, TIlosc{1, 2}};
}

std::array<std::string, 4> PreviewLine(const TKolekcja& kolekcja, const TSkladnik& line,
                                       const TSlwJednostka* unit, const TSlwSkladnik* ingredient) {
    TKolekcja words;
    if (!unit)
        unit = kolekcja.slwJednostki.FindExact(line.jednostka);
    if (!ingredient)
        ingredient = kolekcja.slwSkladniki.FindExact(line.nazwa);
    if (unit) {
        TSlwJednostka e = *unit;
        // Filed under the line's own key, so an entry passed in under another name still stands
        // for this line's unit.
        e.nazwa = line.jednostka;
        words.slwJednostki.Add(e);
    }
    if (ingredient) {
        TSlwSkladnik e = *ingredient;
        e.nazwa = line.nazwa;
        words.slwSkladniki.Add(e);
    }
    std::array<std::string, 4> out;
    const std::array<TIlosc, 4> quantities = PreviewQuantities();
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        const TIlosc& q = quantities[i];
        // ToText reduces in place, so it runs on a copy of the const quantity.
        std::string text = TIlosc(q).ToText();
        for (const std::string& word : {UnitWord(q, &line, words), IngredientWord(q, line, words)})
            if (!word.empty())
                text += " " + word;
        out[i] = text;
    }
    return out;
}

} // namespace solvarin
