#include "core/cooking/mention_share.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cooking/word_scan.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

bool StartsWithAny(const std::string& lower, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char* p) { return lower.starts_with(Utf8ToCp1250(p)); });
}

bool IsAnyOf(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower == Utf8ToCp1250(w); });
}

// Stems of the measures a step names in any case ("w szklance", "na łyżce", "ze szczyptą").
bool IsMeasureWord(const std::string& lower) {
    return IsAnyOf(lower, {"g", "ml", "l", "kg", "dag", "szt"}) ||
           StartsWithAny(
               lower, {"szklan",  "łyż",   "szczypt",  "garś",   "garst",    "kubk",     "kubek",
                       "filiżan", "kostk", "kostce",   "plast",  "ząb",      "pęcz",     "kawał",
                       "kawałk",  "litr",  "mililitr", "gram",   "dekagram", "kilogram", "miseczk",
                       "słoik",   "puszk", "opakowan", "torebk", "ziarn",    "liść",     "liśc",
                       "gałąz",   "kromk", "płat",     "łodyg"});
}

// Words that take a share of the line, not its whole.
bool IsShareWord(const std::string& lower) {
    return StartsWithAny(lower, {"reszt", "częś", "części", "odrobin", "pozostał", "ćwierć"}) ||
           IsAnyOf(lower, {"trochę", "nieco", "kilka"});
}

bool IsHalfWord(const std::string& lower) {
    return IsAnyOf(lower, {"połowa", "połową", "połowę", "połowy", "połowie"});
}

// An adjective between a measure and the name ("resztą roztopionego masła", "szklanką ciepłej
// wody") ends as the declension does.
bool LooksLikeAdjective(const std::string& lower) {
    for (const char* end : {"ego", "ej", "ych", "ym", "ymi", "ich", "ą"}) {
        if (lower.ends_with(Utf8ToCp1250(end)))
            return true;
    }
    return false;
}

// The line's own amount said before its measure: "2 szklanki mleka" for 2 szklanki.
bool IsLinesOwnAmount(const std::vector<Token>& tokens, std::size_t measure,
                      const TSkladnik& line) {
    if (measure == 0 || tokens[measure - 1].kind != Token::Kind::Number || line.ilosc.IsZero())
        return false;
    double said = tokens[measure - 1].value;
    // "1 1/2 szklanki": a whole number before the fraction.
    if (measure >= 2 && tokens[measure - 2].kind == Token::Kind::Number && said < 1)
        said += tokens[measure - 2].value;
    const std::string unit = Cp1250Lower(line.jednostka);
    const std::string& word = tokens[measure].lower;
    const std::size_t stem = std::min<std::size_t>(3, unit.size());
    const bool sameUnit = unit.starts_with(word) || word.compare(0, stem, unit, 0, stem) == 0;
    return sameUnit && std::abs(said - line.ilosc.ToFloat()) < 1e-9;
}

} // namespace

MentionTakes WhatMentionTakes(std::string_view step, const Mention& m, const TSkladnik& line) {
    const std::vector<Token> tokens = Tokenize(step);
    std::size_t at = 0;
    while (at < tokens.size() && tokens[at].end <= m.begin)
        ++at;
    // tokens[at - 1] is the word just before the mention.
    for (std::size_t back = 1; back <= 2 && back <= at; ++back) {
        const Token& t = tokens[at - back];
        if (t.kind != Token::Kind::Word)
            break;
        if (IsHalfWord(t.lower))
            return MentionTakes::Half;
        if (IsShareWord(t.lower))
            return MentionTakes::OwnMeasure;
        if (IsMeasureWord(t.lower))
            return IsLinesOwnAmount(tokens, at - back, line) ? MentionTakes::WholeLine
                                                             : MentionTakes::OwnMeasure;
        if (!LooksLikeAdjective(t.lower))
            break;
    }
    return MentionTakes::WholeLine;
}

} // namespace solvarin
