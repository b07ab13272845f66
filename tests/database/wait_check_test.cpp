/*
 * Checks how waiting times are read out of Polish recipe text and held against the time a recipe
 * states. The first table feeds single texts to LongestRequiredWait and expects a number of
 * seconds and the exact words that gave it. The second builds whole recipes and expects
 * WaitFinding to return a sentence when the stated time is too short, or nothing. Texts are
 * written here in UTF-8 and converted to code page 1250 on the way in, and results are converted
 * back before they are compared.
 */
#include "core/database/wait_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/date_time.h"
#include "core/text/text.h"

namespace solvarin {
namespace {

constexpr long long kMin = 60;
constexpr long long kHour = 3600;

// One text and the wait expected from it. Zero seconds stands for "no wait at all", so a row
// cannot express a found wait of zero length.
struct WaitCase {
    const char* behaviour;
    const char* text;  // UTF-8
    long long seconds; // 0: nothing required
    const char* words; // UTF-8, the words quoted
};

// Where a text holds several waits the longest wins: 25 minutes is 1500 s and two hours is 7200 s,
// so the second is expected. A range counts from its lower end, so "2 do 4 godzin" is also 7200 s.
// Hours given beside a night replace its eight, whether they are more (12) or fewer (4).
const WaitCase kWaits[] = {
    {"a step's own duration", "Gotuj 40 minut pod przykryciem.", 40 * kMin, "40 minut"},
    {"the longest of several", "Piecz 25 minut. Duś jeszcze dwie godziny.", 2 * kHour,
     "dwie godziny"},
    {"a range at its lower end", "Marynuj 2 do 4 godzin.", 2 * kHour, "2 do 4 godzin"},
    {"a night alone is eight hours", "Namocz groch na noc.", 8 * kHour, "na noc"},
    {"the next day is the same night", "Odstaw garnek do następnego dnia.", 8 * kHour,
     "następnego dnia"},
    {"a night with its own hours counts them", "Zostaw na noc, co najmniej 12 godzin.", 12 * kHour,
     "12 godzin"},
    {"a night with fewer hours of its own counts them",
     "Schłodź co najmniej 4 godziny, najlepiej przez noc.", 4 * kHour, "4 godziny"},
    {"a night and a shorter step are two pauses", "Namocz na noc, potem gotuj 1 h 20 min.",
     8 * kHour, "na noc"},
    {"a day's wait", "Przykryj i odstaw na dobę.", kDayOrLongerSeconds, "dobę"},
    {"days", "Kiś 3 dni w cieple.", kDayOrLongerSeconds, "3 dni"},
    {"the third day", "Trzeciego dnia zagotuj zalewę.", kDayOrLongerSeconds, "Trzeciego dnia"},
    {"full cooling", "Krój po całkowitym ostudzeniu.", kHour, "całkowitym ostudzeniu"},
    {"cooling until cold", "Odstaw kompot do ostygnięcia.", kHour, "do ostygnięcia"},
    {"cooling a covered pot", "Ostudź pod przykryciem.", kHour, "Ostudź pod przykryciem"},
    {"a dip in cold water is no wait", "Jajka ostudź w zimnej wodzie.", 0, ""},
    {"a choice is no wait", "Podawaj od razu albo po godzinie w lodówce.", 0, ""},
    {"what may be done is no wait", "Ciasto można zamrozić na tydzień.", 0, ""},
    {"an upper bound is no wait", "Trzymaj w lodówce najwyżej 3 dni.", 0, ""},
    {"a condition is no wait", "Jeśli masz czas, zamroź je na godzinę.", 0, ""},
    {"keeping is no wait", "Mazurek dobrze się przechowuje przez tydzień.", 0, ""},
    {"taste the next day is no wait", "Następnego dnia jest jeszcze lepszy.", 0, ""},
    {"a choice ends with its sentence", "Można podać od razu. Schłodź 2 godziny.", 2 * kHour,
     "2 godziny"},
    {"a keeping sentence does not hide the next one", "Dobrze się przechowuje. Odstaw na dobę.",
     kDayOrLongerSeconds, "dobę"},
};

TEST(LongestRequiredWait, ReadsEachKindOfWait) {
    for (const WaitCase& c : kWaits) {
        SCOPED_TRACE(c.behaviour);
        const auto w = LongestRequiredWait(Utf8ToCp1250(c.text));
        if (c.seconds == 0) {
            // The words are printed on failure to show what was wrongly taken for a wait; the
            // condition keeps an empty optional from being dereferenced.
            EXPECT_FALSE(w.has_value()) << (w ? Cp1250ToUtf8(w->words) : "");
            continue;
        }
        // Must be ASSERT, since the next lines dereference w. A failure here ends the whole test,
        // so later rows are not run.
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->seconds, c.seconds);
        EXPECT_EQ(Cp1250ToUtf8(w->words), c.words);
    }
}

struct FindingCase {
    const char* behaviour;
    // May be null, which leaves the recipe's time as a new TPrzepis has it.
    const char* czas;
    std::vector<const char*> opis;
    const char* finding; // UTF-8; empty: none
};

TEST(WaitFinding, ComparesTheStatedTimeWithTheLongestWait) {
    // The limit is inclusive. "8:00" against a night's eight hours gives no finding, while "0:39"
    // is 2340 s against 2400 s for 40 minutes and does. A day's wait is already met by a stated
    // 23:59.
    const FindingCase cases[] = {
        {"a night against an hour and a half",
         "1:30",
         {"Gotuj 5 minut.", "Odstaw garnek do następnego dnia."},
         "czas \"1:30\" is shorter than \"następnego dnia\" asks (at least 8:00)"},
        {"a day against forty minutes",
         "0:40",
         {"Zalej kwiaty i odstaw na dobę."},
         "czas \"0:40\" is shorter than \"dobę\" asks (a day or longer: 23:59)"},
        {"a day or longer is stated as 23:59", "23:59", {"Odstaw na dobę."}, ""},
        {"a stated time of exactly the wait", "8:00", {"Namocz na noc."}, ""},
        {"one minute short",
         "0:39",
         {"Piecz 40 minut."},
         "czas \"0:39\" is shorter than \"40 minut\" asks (at least 0:40)"},
        {"no time stated, nothing to compare", nullptr, {"Odstaw na dobę."}, ""},
        {"cooling against fifty minutes",
         "0:50",
         {"Piecz 25 minut.", "Krój po całkowitym ostudzeniu."},
         "czas \"0:50\" is shorter than \"całkowitym ostudzeniu\" asks (at least 1:00)"},
    };
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A new recipe for each row, otherwise steps and time from earlier rows would pile up.
        TPrzepis r;
        if (c.czas)
            ASSERT_TRUE(TryParseTime(c.czas, r.czas));
        // Each piece becomes a separate element of opis, so the rows with two pieces also show
        // that a wait in a later step is found.
        for (const char* piece : c.opis)
            r.opis.push_back(Utf8ToCp1250(piece));
        const auto f = WaitFinding(r);
        EXPECT_EQ(f ? Cp1250ToUtf8(*f) : std::string(), c.finding);
    }
}

} // namespace
} // namespace solvarin
