/*
 * Turns an amount typed by the cook into a scaling of the whole recipe. The text is parsed into a
 * number and a unit key, the ratio of that amount to the line's own quantity gives a factor, and
 * the factor times the recipe's portions becomes the chosen portions; the ingredient lines are not
 * rewritten. A separate function writes the note from the same parsed amount. Typed text and the
 * note are Windows-1250, while error messages are UTF-8, hence the conversions around quoted
 * words.
 */
#include "core/kitchen/have_scaling.h"

#include <optional>

#include "core/quantity/unit_family.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"

namespace solvarin {

namespace {

bool IsQuantityChar(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '/';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Where the unit starts: after the leading digits, ",", ".", "/" and spaces ("140g" too).
std::size_t UnitStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (IsQuantityChar(text[i]) || text[i] == ' '))
        ++i;
    return i;
}

// The key of the unit entry that has `word` as its key or one of its forms.
std::optional<std::string> UnitKey(std::string_view word, const TSkladnik& line,
                                   const TKolekcja& dicts) {
    // The line's own unit and any unit with a family are accepted without the dictionary, so they
    // work even when it has no entry for them.
    if (word == line.jednostka || FamilyOf(word) != nullptr)
        return std::string(word);
    // Whichever form was typed, the entry's key is returned, since the conversion and word lookups
    // work on keys. Matching is exact, letter case included.
    for (const TSlwJednostka& e : dicts.slwJednostki.entries())
        if (e.nazwa == word || e.m_lp == word || e.m_lm == word || e.d_lm == word || e.d_lp == word)
            return e.nazwa;
    return std::nullopt;
}

} // namespace

HaveAmount ParseHaveAmount(std::string_view text, const TSkladnik& line, const TKolekcja& dicts) {
    text = Trimmed(text);
    const std::size_t unitAt = UnitStart(text);
    const std::string_view amountText = Trimmed(text.substr(0, unitAt));
    const std::string_view unitText = Trimmed(text.substr(unitAt));
    HaveAmount have;
    // Text that starts with the unit, such as "g 140", leaves the amount part empty and is refused
    // here, as is empty input.
    if (amountText.empty() || have.amount.Parse(amountText) != 0)
        throw Error("Nie rozumiem ilości \u201E" + Cp1250ToUtf8(text) +
                    "\u201D. Wpisz liczbę, np. 140, 1 1/2 albo 0,5, i jednostkę.");
    if (have.amount.IsZero())
        throw Error("Ilość musi być większa od zera.");
    have.amount.Reduce();
    if (unitText.empty()) {
        have.unit = line.jednostka;
        return have;
    }
    const std::optional<std::string> key = UnitKey(unitText, line, dicts);
    if (!key)
        throw Error("Nieznana jednostka \u201E" + Cp1250ToUtf8(unitText) + "\u201D.");
    have.unit = *key;
    return have;
}

TIlosc HaveFactor(const TSkladnik& line, const HaveAmount& have) {
    if (line.ilosc.IsZero())
        throw Error("Sk\u0142adnik \u201E" + Cp1250ToUtf8(line.nazwa) +
                    "\u201D nie ma podanej ilo\u015Bci, wi\u0119c nie mo\u017Cna wed\u0142ug "
                    "niego przeliczy\u0107 przepisu.");
    // Decides only which message a failed conversion gets: related units blame the amount,
    // unrelated ones name both units.
    const bool sameFamily =
        have.unit == line.jednostka ||
        (FamilyOf(have.unit) != nullptr && FamilyOf(have.unit) == FamilyOf(line.jednostka));
    const std::optional<TIlosc> converted = ConvertUnit(have.amount, have.unit, line.jednostka);
    if (sameFamily && !converted)
        throw Error("Tej ilo\u015Bci nie da si\u0119 przeliczy\u0107.");
    if (!converted)
        throw Error("Nie mo\u017Cna przeliczy\u0107 \u201E" + Cp1250ToUtf8(have.unit) +
                    "\u201D na \u201E" + Cp1250ToUtf8(line.jednostka) + "\u201D.");
    // Dividing is done by multiplying with the inverse, which is why a line without a quantity is
    // refused first. With 250 g on hand against 1/2 kg, 1/4 times 2 gives 1/2.
    TIlosc need = line.ilosc;
    need.Invert();
    TIlosc factor = *converted;
    factor.Multiply(need);
    if (factor.IsZero())
        throw Error("Tej ilo\u015Bci nie da si\u0119 przeliczy\u0107.");
    return factor;
}

TIlosc ScaleByHave(TPrzepis& recipe, std::size_t line, const HaveAmount& have) {
    // Everything that can be refused is refused before docelowa is assigned, so an error leaves
    // the recipe as it was.
    if (line >= recipe.skladniki.size())
        throw Error("Nie ma takiego sk\u0142adnika w przepisie.");
    if (recipe.porcje.IsZero())
        throw Error(
            "Przepis nie podaje liczby porcji, wi\u0119c nie mo\u017Cna go przeliczy\u0107.");
    const TIlosc factor = HaveFactor(recipe.skladniki[line], have);
    TIlosc chosen = recipe.porcje;
    chosen.Multiply(factor);
    // Zero in docelowa stands for no choice, so a zero product must not be stored as one.
    if (chosen.IsZero())
        throw Error("Tej ilo\u015Bci nie da si\u0119 przeliczy\u0107.");
    // As the portions box stores it: a choice equal to the recipe's own portions is none.
    TIlosc own = recipe.porcje;
    own.Reduce();
    // With 4 portions, a factor of 1/2 stores 2, and a factor of 1 stores 0.
    recipe.docelowa = chosen == own ? ParseIlosc("0") : chosen;
    return factor;
}

std::string ScaledByNote(const TSkladnik& line, const HaveAmount& have, const TKolekcja& dicts) {
    // Works on a copy carrying the unit on hand, so both word lookups choose forms for what the
    // cook typed and the recipe's line keeps its unit.
    TSkladnik shown = line;
    shown.jednostka = have.unit;
    // The literal is split after \xB3 because the following "a" would otherwise be read as another
    // hex digit of the escape.
    std::string note = "<p>Przeliczono wed\xB3ug sk\xB3"
                       "adnika: ";
    note += have.amount.Written();
    const std::string unit = UnitWord(have.amount, &shown, dicts);
    // A unit without a word to show would otherwise leave two spaces before the ingredient.
    if (!unit.empty())
        note += " " + unit;
    note += " " + IngredientWord(have.amount, shown, dicts);
    note += ".</p>";
    return note;
}

} // namespace solvarin
