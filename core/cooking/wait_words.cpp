/*
 * Tells waits from choices and keeping times by fixed word lists, and cuts a text into the
 * sentences those lists apply to. The lists are written in UTF-8 and converted for each
 * comparison, since the tokens hold lowered Windows-1250 bytes; an entry must therefore be in
 * lower case to match.
 */
#include "core/cooking/wait_words.h"

#include <algorithm>
#include <string>

#include "core/text/text.h"

namespace solvarin {

namespace {

bool Is(const Token& t, const char* utf8) {
    return t.kind == Token::Kind::Word && t.lower == Utf8ToCp1250(utf8);
}

bool Starts(const Token& t, const char* utf8) {
    return t.kind == Token::Kind::Word && t.lower.starts_with(Utf8ToCp1250(utf8));
}

constexpr const char* kChoiceWords[] = {"można", "możesz",   "najlepiej",  "jeśli", "jeżeli",
                                        "albo",  "najwyżej", "najpóźniej", "zjedz", "zjeść"};

// Matched from the start of a word, so "lepsz" does not cover "najlepszy" and the longer stem
// needs its own entry.
constexpr const char* kKeepingPrefixes[] = {"przechow", "lepsz",   "najlepsz", "smaczniejsz",
                                            "smakuj",   "wytrzym", "zostają",  "pozostają"};

} // namespace

bool IsNightOrNextDay(std::string_view words, bool wait) {
    // "3 dni" is a wait too, but ends in "dni" and so is no night.
    const std::string lower = Cp1250Lower(words);
    return wait && (lower.ends_with("noc") || lower.ends_with("dnia"));
}

std::vector<std::string_view> Sentences(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool end = c == '.' || c == '!' || c == '?' || c == ';';
        // "1.5" is not cut, as no space follows its dot; "..." is cut after the last one.
        if (end && (i + 1 == text.size() || text[i + 1] == ' ')) {
            out.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        out.push_back(text.substr(start));
    return out;
}

std::size_t ChoiceAt(const std::vector<Token>& tokens) {
    for (const Token& t : tokens) {
        if (std::any_of(std::begin(kChoiceWords), std::end(kChoiceWords),
                        [&](const char* w) { return Is(t, w); }))
            return t.begin;
    }
    return std::string_view::npos;
}

bool IsKeepingSentence(const std::vector<Token>& tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return std::any_of(std::begin(kKeepingPrefixes), std::end(kKeepingPrefixes),
                           [&](const char* w) { return Starts(t, w); });
    });
}

} // namespace solvarin
