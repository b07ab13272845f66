#include "core/database/remark_check.h"

#include <algorithm>
#include <vector>

#include "core/cooking/word_scan.h"
#include "core/database/remark_adjectives.h"
#include "core/render/ingredient_cells.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"

namespace solvarin {

namespace {

bool IsWord(const Token& t, const char* utf8) {
    return t.kind == Token::Kind::Word && t.lower == Utf8ToCp1250(utf8);
}

bool IsAnyOf(const Token& t, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return IsWord(t, w); });
}

// Adverbs that may stand before an adjective without changing what it agrees with.
bool IsAdverb(const Token& t) {
    return IsAnyOf(t, {"bardzo", "dobrze", "świeżo", "lekko", "drobno", "grubo", "najlepiej",
                       "cienko", "mocno", "niezbyt", "jak", "najbardziej"});
}

// Words after which an adjective still agrees with the line's name: the remark goes on with a
// phrase of its own ("ugotowanych w mundurkach").
bool IsLink(const Token& t) {
    return IsAnyOf(t, {"w", "we",  "z",     "ze",   "na",    "do",       "po",   "bez",
                       "o", "od",  "przed", "dla",  "i",     "lub",      "oraz", "albo",
                       "a", "ale", "bo",    "żeby", "jeśli", "najlepiej"});
}

bool IsComma(const Token& t) {
    return t.kind == Token::Kind::Other && t.lower == ",";
}

// The opening adjectives of the remark's tokens [0, end) that agree with the line's name;
// empty when the remark does not open with one or the opening ones belong to a noun of their own.
std::vector<const Token*> OpeningAdjectives(const std::vector<Token>& tokens, std::size_t end) {
    std::vector<const Token*> run;
    // Where the last group starts: ", najlepiej szara reneta" begins a phrase of its own, so a
    // noun after it takes only that group's adjectives.
    std::size_t groupStart = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < end && IsAdverb(tokens[i]))
            ++i;
        if (i >= end || AdjectiveCases(tokens[i].lower) == 0)
            break;
        run.push_back(&tokens[i++]);
        if (i + 1 < end && (IsComma(tokens[i]) || IsAnyOf(tokens[i], {"i", "lub", "oraz"}))) {
            std::size_t next = i + 1;
            if (IsComma(tokens[i]) && IsWord(tokens[next], "najlepiej"))
                groupStart = run.size();
            while (next < end && IsAdverb(tokens[next]))
                ++next;
            if (next < end && AdjectiveCases(tokens[next].lower) != 0) {
                i = next;
                continue;
            }
        }
        break;
    }
    if (!run.empty() && i < end && tokens[i].kind == Token::Kind::Word && !IsLink(tokens[i]))
        run.resize(groupStart);
    return run;
}

std::string_view LastWord(std::string_view form) {
    const std::size_t space = form.rfind(' ');
    return space == std::string_view::npos ? std::string_view() : form.substr(space + 1);
}

// "kolba kukurydzy": every form ends in the same word, which a remark agrees with ("młodej").
bool EndsFixed(const TSlwSkladnik& e) {
    const std::string_view last = LastWord(e.m_lp);
    return !last.empty() && LastWord(e.m_lm) == last && LastWord(e.d_lm) == last &&
           LastWord(e.d_lp) == last;
}

bool EndsAsGenitivePlural(std::string_view word) {
    static const std::string kOw = Utf8ToCp1250("ów");
    return word.ends_with(kOw) || word.ends_with("ek");
}

// The case and number of the name the page prints for `cells` of `line`.
unsigned PrintedCases(const TSkladnik& line, const IngredientCells& cells, const TKolekcja& dicts) {
    if (cells.quantity.empty())
        return kNominative;
    const TSlwSkladnik* e = dicts.slwSkladniki.FindExact(line.nazwa);
    if (e == nullptr || EndsFixed(*e))
        return 0;
    if (cells.unit.empty() && !line.jednostka.empty()) {
        const auto form = NumeralFormFor(ParseIlosc(cells.quantity).ToFloat());
        if (!form)
            return 0;
        switch (*form) {
        case NumeralForm::m_lp:
            return kNomSg;
        case NumeralForm::m_lm:
            return kNomPl;
        case NumeralForm::d_lm:
            return kGenPl;
        case NumeralForm::d_lp:
            return kGenSg;
        }
    }
    if (e->d_lm == e->d_lp) {
        // One genitive after any number. Its number is the key's ("wody", "ziemniaków"),
        // unless the genitive ends as only plurals do ("1 pęczek rzodkiewek").
        if (e->nazwa == e->m_lm && e->nazwa != e->m_lp)
            return kGenPl;
        if (EndsAsGenitivePlural(e->d_lp))
            return kGenPl;
        if (e->nazwa == e->m_lp && e->nazwa != e->m_lm)
            return kGenSg;
        return kGenitive;
    }
    return cells.name == e->d_lp ? kGenSg : kGenPl;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string CaseName(unsigned cases) {
    if ((cases & kGenitive) == cases)
        return "genitive";
    if ((cases & kNominative) == cases)
        return "nominative";
    return "case";
}

std::string Printed(const IngredientCells& c) {
    std::string out = c.quantity;
    for (const std::string* part : {&c.unit, &c.name}) {
        if (!part->empty())
            out += (out.empty() ? "" : " ") + *part;
    }
    return out;
}

void AddName(std::unordered_map<std::string, unsigned>& cases, const std::string& name,
             unsigned bits) {
    if (!name.empty() && name.find(' ') == std::string::npos)
        cases[Cp1250Lower(name)] |= bits;
}

} // namespace

RemarkCheck::RemarkCheck(const TKolekcja& dicts) : dicts_(dicts) {
    // A word after a unit is read as a bulk entry's word first: "pieczarki" is the bulk key
    // (genitive "pieczarek") before it is the counted "pieczarka"'s genitive singular.
    std::unordered_map<std::string, unsigned> counted;
    for (const TSlwSkladnik& e : dicts.slwSkladniki.entries()) {
        auto& target = e.d_lm == e.d_lp ? nameCases_ : counted;
        AddName(target, e.nazwa, kNominative);
        AddName(target, e.m_lp, kNomSg);
        AddName(target, e.m_lm, kNomPl);
        AddName(target, e.d_lm, kGenPl);
        AddName(target, e.d_lp, kGenSg);
    }
    for (auto& [word, cases] : counted)
        nameCases_.try_emplace(word, cases);
}

std::optional<std::string> RemarkCheck::Finding(const TPrzepis& recipe,
                                                const TSkladnik& line) const {
    if (line.uwagi.empty())
        return std::nullopt;
    const std::vector<Token> tokens = Tokenize(line.uwagi);
    std::size_t albo = 0;
    while (albo < tokens.size() && !IsWord(tokens[albo], "albo"))
        ++albo;

    const std::vector<const Token*> opening = OpeningAdjectives(tokens, albo);
    if (!opening.empty()) {
        // The recipe's own portions (factor 1), then 1 to 24 of them.
        struct Count {
            TIlosc factor;
            std::string portions;
        };
        std::vector<Count> counts{{TIlosc{1, 1, false}, recipe.porcje.Written()}};
        for (int64_t n = 1; n <= 24 && !recipe.porcje.IsZero(); ++n) {
            TIlosc factor = recipe.porcje;
            factor.Invert();
            factor.Multiply(TIlosc{n, 1, false});
            counts.push_back({factor, std::to_string(n)});
        }
        for (const Measures measures : {Measures::AsWritten, Measures::Kitchen}) {
            for (const Count& count : counts) {
                const IngredientCells cells = LineCells(line, count.factor, dicts_, measures);
                const unsigned needed = PrintedCases(line, cells, dicts_);
                if (needed == 0)
                    continue;
                for (const Token* t : opening) {
                    if ((AdjectiveCases(t->lower) & needed) != 0)
                        continue;
                    return "remark " + Quoted(line.uwagi) + " does not agree with " +
                           Quoted(Printed(cells)) + " at " + count.portions + " portions" +
                           (measures == Measures::Kitchen ? " in kitchen amounts" : "") + ": " +
                           Quoted(line.uwagi.substr(t->begin, t->end - t->begin));
                }
            }
        }
    }

    if (albo >= tokens.size())
        return std::nullopt;
    // An "albo" after nothing but adjectives and adverbs offers another ingredient, and so do
    // adjectives alone after it ("z indyka albo wieprzowe"); "z łopatki albo udźca", "odmiany
    // antonówka albo szara reneta" go on with nouns of their own.
    const bool ofTheLine = std::all_of(tokens.begin(), tokens.begin() + albo, [](const Token& t) {
        return IsComma(t) || IsAdverb(t) || AdjectiveCases(t.lower) != 0;
    });
    const std::vector<Token> rest(tokens.begin() + albo + 1, tokens.end());
    if (!ofTheLine && OpeningAdjectives(rest, rest.size()).empty())
        return std::nullopt;
    const bool afterUnit = !line.jednostka.empty() && !line.ilosc.IsZero();
    const unsigned needed = afterUnit ? kGenitive : kNominative;
    for (std::size_t i = albo + 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::Other && t.lower != "-")
            break;
        if (t.kind != Token::Kind::Word)
            continue;
        unsigned cases = AdjectiveCases(t.lower);
        if (cases == 0) {
            const auto it = nameCases_.find(t.lower);
            cases = it == nameCases_.end() ? 0 : it->second;
        }
        if (cases != 0 && (cases & needed) == 0)
            return "alternative " + Quoted(line.uwagi.substr(tokens[albo].begin)) + " of " +
                   Quoted(line.nazwa) + " is not in the " + CaseName(needed) +
                   " the line needs: " + Quoted(line.uwagi.substr(t.begin, t.end - t.begin));
    }
    return std::nullopt;
}

} // namespace solvarin
