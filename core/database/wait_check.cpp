/*
 * Works out how long a recipe's own text obliges the cook to wait and reports when the stated time
 * is shorter. Each piece of the description is cut into sentences, and each sentence is read both
 * as found durations and as tokens. Candidates from either reading go through Keep, which holds
 * the longest so far together with the words that name it. WaitFinding then sets that against the
 * time-of-day part of czas.
 */
#include "core/database/wait_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cooking/durations.h"
#include "core/cooking/wait_words.h"
#include "core/cooking/word_scan.h"
#include "core/model/date_time.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

constexpr long long kHour = 3600;
// A night's soaking or chilling counts at its least.
constexpr long long kNightAtLeast = 8 * kHour;
// A cake or a pot cooled right through takes about an hour.
constexpr long long kFullCooling = kHour;

// The literals are UTF-8 but token text is Windows-1250, so without the conversion a word such as
// "dzień" would not match.
bool Is(const Token& t, const char* utf8) {
    return t.kind == Token::Kind::Word && t.lower == Utf8ToCp1250(utf8);
}

bool Starts(const Token& t, const char* utf8) {
    return t.kind == Token::Kind::Word && t.lower.starts_with(Utf8ToCp1250(utf8));
}

// Ordinal days the duration reader leaves to the reader of the whole recipe.
constexpr const char* kDayOrdinals[] = {"drugiego", "trzeciego", "czwartego", "kolejnego"};

bool IsDayOrdinal(const Token& t) {
    return std::any_of(std::begin(kDayOrdinals), std::end(kDayOrdinals),
                       [&](const char* w) { return Is(t, w); });
}

// Matched as prefixes, so "wystyg" also covers "wystygnięcia". Both "ostudz" and "ostudź" are
// needed because z and ź are different bytes.
constexpr const char* kCoolingPrefixes[] = {"ostudz",  "ostudź", "wystyg", "wystudz",
                                            "wystudź", "ostyg",  "stygnię"};

bool IsCooling(const Token& t) {
    return std::any_of(std::begin(kCoolingPrefixes), std::end(kCoolingPrefixes),
                       [&](const char* w) { return Starts(t, w); });
}

// "całkowicie", "do wystygnięcia", "pod przykryciem": the cooling goes right through, as of a
// cake or a pot, not a dip in cold water.
// Returns the token to quote to, or null.
const Token* CoolsThrough(const std::vector<Token>& tokens, std::size_t i) {
    const Token& t = tokens[i];
    if (Starts(t, "całkowit"))
        return &t;
    if (i + 1 >= tokens.size())
        return nullptr;
    if (Is(t, "do") && IsCooling(tokens[i + 1]))
        return &t;
    if (Is(t, "pod") && Is(tokens[i + 1], "przykryciem"))
        return &tokens[i + 1];
    return nullptr;
}

// On a tie the earlier words stay, so the message quotes the first of several equal waits.
void Keep(std::optional<RequiredWait>& best, long long seconds, std::string_view words) {
    if (!best || seconds > best->seconds)
        best = RequiredWait{seconds, std::string(words)};
}

// Both tokens must come from `s`, with `first` not after `last`, or the unsigned length would
// wrap.
std::string_view Span(std::string_view s, const Token& first, const Token& last) {
    return s.substr(first.begin, last.end - first.begin);
}

void ScanSentence(std::string_view s, std::optional<RequiredWait>& best) {
    const std::vector<Token> tokens = Tokenize(s);
    if (IsKeepingSentence(tokens))
        return;
    // The clamp turns a position past the end into the sentence's length, which then excludes
    // nothing.
    const std::size_t choiceAt = std::min(ChoiceAt(tokens), s.size());
    const std::vector<FoundDuration> found = FindDurations(s);
    // Settled before the loop, so a night gives way to hours named either before or after it.
    const bool hoursGiven = std::any_of(found.begin(), found.end(), [](const FoundDuration& d) {
        return !d.wait && d.seconds >= kNightScaleSeconds;
    });
    for (const FoundDuration& d : found) {
        if (d.begin > choiceAt)
            continue;
        const std::string_view words = s.substr(d.begin, d.length);
        // "do następnego dnia" is the same pause as "na noc".
        const bool night = IsNightOrNextDay(words, d.wait);
        if (night) {
            if (!hoursGiven)
                Keep(best, kNightAtLeast, words);
        } else {
            Keep(best, d.wait ? kDayOrLongerSeconds : d.seconds, words);
        }
    }
    // The two halves of a full cooling may stand apart and in either order, so the first of each
    // is remembered until the sentence is read.
    const Token* full = nullptr;
    const Token* cooling = nullptr;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.begin > choiceAt)
            break;
        if (i + 1 < tokens.size() && IsDayOrdinal(t) &&
            (Is(tokens[i + 1], "dnia") || Is(tokens[i + 1], "dzień")))
            Keep(best, kDayOrLongerSeconds, Span(s, t, tokens[i + 1]));
        if (!full)
            full = CoolsThrough(tokens, i);
        if (!cooling && IsCooling(t))
            cooling = &t;
    }
    // "pod przykryciem" alone adds nothing. In "ostudź pod przykryciem" the cooling word comes
    // first and the quote runs from it to "przykryciem".
    if (full && cooling)
        Keep(best, kFullCooling,
             full->begin < cooling->begin ? Span(s, *full, *cooling) : Span(s, *cooling, *full));
}

// Leftover seconds are cut off: 3900 gives 1 hour and 5 minutes, printed "1:05".
std::string Clock(long long seconds) {
    return std::to_string(seconds / kHour) + ":" + (seconds / 60 % 60 < 10 ? "0" : "") +
           std::to_string(seconds / 60 % 60);
}

} // namespace

std::optional<RequiredWait> LongestRequiredWait(std::string_view description) {
    std::optional<RequiredWait> best;
    for (std::string_view s : Sentences(description))
        ScanSentence(s, best);
    return best;
}

std::optional<std::string> WaitFinding(const TPrzepis& recipe) {
    if (recipe.czas <= 0)
        return std::nullopt;
    // Only the fraction of a day counts: 1.0625 leaves 0.0625, or 5400 seconds, shown as "1:30".
    // Rounding keeps a product a hair under a whole second from failing the comparison below.
    const double dayPart = recipe.czas - std::floor(recipe.czas);
    const long long stated = std::llround(dayPart * 86400.0);
    std::optional<RequiredWait> need;
    // Pieces are read separately, so a sentence is not followed from one into the next.
    for (const std::string& piece : recipe.opis) {
        if (auto w = LongestRequiredWait(piece); w && (!need || w->seconds > need->seconds))
            need = w;
    }
    if (!need || stated >= need->seconds)
        return std::nullopt;
    const std::string asked = need->seconds >= kDayOrLongerSeconds
                                  ? "a day or longer: 23:59"
                                  : "at least " + Clock(need->seconds);
    return "czas \"" + Clock(stated) + "\" is shorter than \"" + need->words + "\" asks (" + asked +
           ")";
}

} // namespace solvarin
