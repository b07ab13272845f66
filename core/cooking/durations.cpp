#include "core/cooking/durations.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "core/cooking/word_scan.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 3600;
constexpr long long kDay = 86400;
// A night's wait: soaking or chilling "na noc" is about twelve hours.
constexpr long long kNight = 12 * kHour;
// No step waits longer than a year; a larger figure is a typing slip, and one that large
// would overflow the timers' clock arithmetic.
constexpr long long kLongest = 366 * kDay;

// The length of one unit in seconds, and whether it is day-scale. The flag is copied into
// FoundDuration and also keeps such units from being joined to a smaller one.
struct UnitWord {
    long long seconds;
    bool wait;
};

using WordTable = std::unordered_map<std::string, UnitWord>;
using NumberTable = std::unordered_map<std::string, double>;

// Keys are written in UTF-8 here and held in Windows-1250, lowered, like the tokens.
template <class Map, class Value> void Put(Map& map, const char* utf8, Value v) {
    // emplace keeps the first entry when a key is repeated, so a second Put for the same word has
    // no effect.
    map.emplace(Utf8ToCp1250(utf8), v);
}

const WordTable& Units() {
    // Built on first use and shared afterwards; C++ guarantees that the initialisation of a local
    // static runs once even with several threads.
    static const WordTable table = [] {
        WordTable t;
        for (const char* w : {"sekunda", "sekundy", "sekund", "sekundę", "sek", "sekundach"})
            Put(t, w, UnitWord{1, false});
        for (const char* w : {"minuta", "minuty", "minut", "minutę", "min", "minucie", "minutach"})
            Put(t, w, UnitWord{kMinute, false});
        for (const char* w : {"kwadrans", "kwadranse", "kwadransa", "kwadransów"})
            Put(t, w, UnitWord{15 * kMinute, false});
        for (const char* w :
             {"godzina", "godziny", "godzin", "godzinę", "godz", "h", "godzinie", "godzinach"})
            Put(t, w, UnitWord{kHour, false});
        for (const char* w : {"dzień", "dni", "dnia", "dniach", "doba", "doby", "dób", "dobę"})
            Put(t, w, UnitWord{kDay, true});
        for (const char* w :
             {"tydzień", "tygodnie", "tygodni", "tygodnia", "tygodniu", "tygodniach"})
            Put(t, w, UnitWord{7 * kDay, true});
        return t;
    }();
    return table;
}

// Words that stand for a number only before a unit word.
const NumberTable& NumberWords() {
    // The rule holds because NumberAt is consulted here only on the way to a unit: if no unit word
    // follows, At gives up the number and the scan moves on.
    static const NumberTable table = [] {
        NumberTable t;
        Put(t, "pół", 0.5);
        Put(t, "półtorej", 1.5);
        Put(t, "półtora", 1.5);
        for (const char* w : {"jedna", "jedną", "jeden", "jedno"})
            Put(t, w, 1.0);
        Put(t, "jednej", 1.0);
        for (const char* w : {"dwie", "dwa", "dwóch"})
            Put(t, w, 2.0);
        for (const char* w : {"trzy", "trzech"})
            Put(t, w, 3.0);
        for (const char* w : {"cztery", "czterech"})
            Put(t, w, 4.0);
        for (const char* w : {"pięć", "pięciu"})
            Put(t, w, 5.0);
        for (const char* w : {"sześć", "sześciu"})
            Put(t, w, 6.0);
        for (const char* w : {"siedem", "siedmiu"})
            Put(t, w, 7.0);
        for (const char* w : {"osiem", "ośmiu"})
            Put(t, w, 8.0);
        Put(t, "dziewięć", 9.0);
        for (const char* w : {"dziesięć", "dziesięciu"})
            Put(t, w, 10.0);
        Put(t, "piętnaście", 15.0);
        Put(t, "dwadzieścia", 20.0);
        Put(t, "trzydzieści", 30.0);
        Put(t, "czterdzieści", 40.0);
        return t;
    }();
    return table;
}

// A unit word that names one of its unit without a number ("gotuj minutę").
const WordTable& BareUnits() {
    // Kept apart from Units because only some forms imply one unit: "minutę" alone is 60 seconds,
    // while "minuty" alone gives nothing.
    static const WordTable table = [] {
        WordTable t;
        Put(t, "minutę", UnitWord{kMinute, false});
        Put(t, "sekundę", UnitWord{1, false});
        Put(t, "godzinę", UnitWord{kHour, false});
        Put(t, "kwadrans", UnitWord{15 * kMinute, false});
        Put(t, "dobę", UnitWord{kDay, true});
        Put(t, "tydzień", UnitWord{7 * kDay, true});
        return t;
    }();
    return table;
}

// Words that name one unit only after a given word: "około godziny", "w ciągu godziny",
// "po godzinie", "po minucie" (each side), "około kwadransa", "następnego dnia" (a wait until
// tomorrow), "po tygodniu".
struct AfterWord {
    const char* before;
    const char* word;
    UnitWord unit;
};
// At tests these pairs before anything else, and both words must be adjacent tokens. The words are
// in lower case because IsWord compares them with lowered tokens.
constexpr AfterWord kAfterWords[] = {
    {"około", "godziny", {kHour, false}},        {"ciągu", "godziny", {kHour, false}},
    {"po", "godzinie", {kHour, false}},          {"około", "kwadransa", {15 * kMinute, false}},
    {"po", "kwadransie", {15 * kMinute, false}}, {"następnego", "dnia", {kDay, true}},
    {"po", "minucie", {kMinute, false}},         {"po", "tygodniu", {7 * kDay, true}},
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text), tokens_(Tokenize(text)) {}

    std::vector<FoundDuration> All() {
        std::vector<FoundDuration> found;
        // On success At sets next beyond the last token it used, at least one past i, so the loop
        // always advances. On failure only one token is skipped, because a duration may begin at
        // the very next one.
        for (std::size_t i = 0; i < tokens_.size();) {
            std::size_t next = i;
            if (auto d = At(i, next)) {
                found.push_back(*d);
                i = next;
            } else {
                ++i;
            }
        }
        return found;
    }

private:
    // A null result past the end lets the lookahead below ask for i + 1 or i + 2 without checking
    // bounds first.
    const Token* Tok(std::size_t i) const { return i < tokens_.size() ? &tokens_[i] : nullptr; }

    bool IsWord(std::size_t i, const char* utf8) const {
        const Token* t = Tok(i);
        return t != nullptr && t->kind == Token::Kind::Word && t->lower == Utf8ToCp1250(utf8);
    }

    // Digits straight after a letter ("B2", "0x10") or an exponent's sign ("1e9", "2E+3")
    // are part of a code or a programmer's notation, not a number a cook writes.
    bool GluedToLetters(const Token& t) const {
        if (t.begin == 0)
            return false;
        const auto before = static_cast<unsigned char>(text_[t.begin - 1]);
        if (IsCp1250Letter(before))
            return true;
        return (before == '+' || before == '-') && t.begin >= 3 &&
               (text_[t.begin - 2] == 'e' || text_[t.begin - 2] == 'E') &&
               text_[t.begin - 3] >= '0' && text_[t.begin - 3] <= '9';
    }

    // A number at i (digits, a mixed "1 1/2", or a number word); `next` past it.
    std::optional<double> NumberAt(std::size_t i, std::size_t& next) const {
        const Token* t = Tok(i);
        if (t == nullptr)
            return std::nullopt;
        if (t->kind == Token::Kind::Number) {
            if (GluedToLetters(*t))
                return std::nullopt;
            next = i + 1;
            const Token* f = Tok(i + 1);
            if (f != nullptr && f->kind == Token::Kind::Number && f->value < 1 &&
                f->lower.find('/') != std::string::npos) {
                next = i + 2;
                return t->value + f->value;
            }
            return t->value;
        }
        if (t->kind == Token::Kind::Word) {
            const auto it = NumberWords().find(t->lower);
            if (it != NumberWords().end()) {
                next = i + 1;
                return it->second;
            }
        }
        return std::nullopt;
    }

    std::optional<UnitWord> UnitAt(std::size_t i) const {
        const Token* t = Tok(i);
        if (t == nullptr || t->kind != Token::Kind::Word)
            return std::nullopt;
        const auto it = Units().find(t->lower);
        if (it == Units().end())
            return std::nullopt;
        return it->second;
    }

    // A range separator at i: "-", an en dash, or "do"; `next` past it.
    bool RangeSeparatorAt(std::size_t i, std::size_t& next) const {
        const Token* t = Tok(i);
        if (t == nullptr)
            return false;
        // Byte 0x96 is the en dash in Windows-1250, the encoding of the tokens.
        if (t->lower == "-" || t->lower == "\x96" || IsWord(i, "do")) {
            next = i + 1;
            return true;
        }
        return false;
    }

    FoundDuration Make(std::size_t first, std::size_t last, long long seconds, long long upper,
                       bool wait) const {
        FoundDuration d;
        d.begin = tokens_[first].begin;
        // last is inclusive, and the length runs from the first token's start to the last one's
        // end, so spaces and marks in between belong to the span.
        d.length = tokens_[last].end - d.begin;
        d.seconds = seconds;
        d.upper = upper;
        d.wait = wait;
        return d;
    }

    // The amount in seconds; 0 (no duration) beyond kLongest, checked before rounding so the
    // conversion to an integer is always in range.
    static long long Seconds(double amount, const UnitWord& unit) {
        const double seconds = amount * static_cast<double>(unit.seconds);
        // The negated comparison also rejects NaN, which a plain "greater than" test would let
        // through to llround. Amounts under half a second round to 0 and so count as no duration
        // too.
        if (!(seconds <= static_cast<double>(kLongest)))
            return 0;
        return std::llround(seconds);
    }

    // "1 h 20 min", "1 godzinę i 15 minut": a smaller unit straight after a whole one.
    void JoinSmaller(const UnitWord& unit, std::size_t& next, FoundDuration& d) const {
        // For "1 h 20 min", d starts at 3600, 20 minutes add 1200, and the result is 4800 with
        // next after "min". Each early return leaves d and next as they were, so the caller keeps
        // the larger unit alone and the scan resumes right behind it, at the "i" if there is one.
        std::size_t at = next;
        if (IsWord(at, "i"))
            ++at;
        std::size_t afterNumber = at;
        const Token* t = Tok(at);
        // Only digits are joined here, although NumberAt would accept a number word as well.
        if (t == nullptr || t->kind != Token::Kind::Number)
            return;
        const auto amount = NumberAt(at, afterNumber);
        const auto smaller = UnitAt(afterNumber);
        // The second unit must be strictly smaller and not day-scale. "10 min 2 h" therefore stays
        // two durations.
        if (!amount || !smaller || smaller->wait || smaller->seconds >= unit.seconds)
            return;
        const long long add = Seconds(*amount, *smaller);
        // Both parts passed the limit separately, but their sum may not, so it is checked again
        // before it is stored.
        if (add <= 0 || d.seconds + add > kLongest)
            return;
        d.seconds += add;
        d.length = tokens_[afterNumber].end - d.begin;
        next = afterNumber + 1;
    }

    // Tries fixed phrases, then a night, then a number with its unit, and last a bare unit word.
    // next is written only where a duration is returned, which All relies on.
    std::optional<FoundDuration> At(std::size_t i, std::size_t& next) const {
        for (const AfterWord& a : kAfterWords) {
            if (IsWord(i, a.before) && IsWord(i + 1, a.word)) {
                // The duration is the unit word; "następnego dnia" reads whole.
                const std::size_t first = a.unit.wait ? i : i + 1;
                next = i + 2;
                return Make(first, i + 1, a.unit.seconds, 0, a.unit.wait);
            }
        }
        if (IsWord(i, "na") || IsWord(i, "przez")) {
            // Accepts "na noc" and "przez noc", each with an optional "całą" before "noc"; the
            // span covers the whole phrase.
            std::size_t at = i + 1;
            if (IsWord(at, "całą"))
                ++at;
            if (IsWord(at, "noc")) {
                next = at + 1;
                return Make(i, at, kNight, 0, true);
            }
        }
        std::size_t afterFirst = i;
        if (const auto first = NumberAt(i, afterFirst)) {
            std::size_t unitAt = afterFirst;
            std::optional<double> second;
            std::size_t afterSep = afterFirst;
            double amount = *first;
            // "2 i pół godziny" becomes 2.5 times 3600, or 9000 seconds. The unit is then looked
            // for after "pół".
            if (IsWord(afterFirst, "i") && IsWord(afterFirst + 1, "pół")) {
                amount += 0.5;
                unitAt = afterFirst + 2;
            } else if (RangeSeparatorAt(afterFirst, afterSep)) {
                std::size_t afterSecond = afterSep;
                // "10-12 minut" gives 600 with an upper end of 720. If the second number is not
                // larger, as in "12-10 minut", unitAt stays on the separator, no unit is found
                // there, and the scan later picks up "10 minut" by itself.
                if (const auto s = NumberAt(afterSep, afterSecond); s && *s > *first) {
                    second = s;
                    unitAt = afterSecond;
                }
            }
            const auto unit = UnitAt(unitAt);
            // seconds can be positive only if a unit was found, so the uses of *unit below depend
            // on this result being tested first.
            const long long seconds = unit && amount > 0 ? Seconds(amount, *unit) : 0;
            // A range whose upper end is beyond kLongest is no duration either.
            if (seconds > 0 && (!second || Seconds(*second, *unit) > 0)) {
                FoundDuration d =
                    Make(i, unitAt, seconds, second ? Seconds(*second, *unit) : 0, unit->wait);
                next = unitAt + 1;
                // Ranges and fractional amounts take no smaller unit: "1,5 h 20 min" remains two
                // durations.
                if (!second && !unit->wait && amount == std::floor(amount))
                    JoinSmaller(*unit, next, d);
                if (d.seconds > 0)
                    return d;
            }
        }
        const Token* t = Tok(i);
        if (t != nullptr && t->kind == Token::Kind::Word) {
            // Reached only when no number led to a unit from this token. "godzinę i 15 minut"
            // starts here and grows from 3600 to 4500 seconds through JoinSmaller.
            const auto it = BareUnits().find(t->lower);
            if (it != BareUnits().end()) {
                FoundDuration d = Make(i, i, it->second.seconds, 0, it->second.wait);
                next = i + 1;
                if (!d.wait)
                    JoinSmaller(it->second, next, d);
                return d;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<FoundDuration> FindDurations(std::string_view text) {
    return Reader(text).All();
}

std::string CountdownText(long long seconds) {
    if (seconds < 0)
        seconds = 0;
    const long long h = seconds / 3600;
    // Whole minutes with full hours taken off: 3665 seconds are 61 minutes, leaving 1, and print
    // as "1:01:05". Below an hour the hour field is left out, so 3599 prints as "59:59".
    const long long m = seconds / 60 % 60;
    const long long s = seconds % 60;
    char buf[48];
    if (h > 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", m, s);
    return buf;
}

} // namespace solvarin
