/*
 * Checks how cooking times are found in Polish recipe sentences and how a countdown is written.
 * FindDurations takes Windows-1250 text and returns, for each time it finds, the place of its
 * words, its length in seconds, the upper end of a range and whether it is a long wait. The table
 * holds one sentence per case with at most one time in it; a separate test covers two times in one
 * step, and the last one CountdownText.
 */
#include "core/cooking/durations.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace solvarin {
namespace {

// One sentence and what must be found in it. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores, and it must not occur twice.
struct DurationCase {
    const char* name;
    const char* text;  // UTF-8
    const char* found; // UTF-8 words found, "" when none
    // For a range this is the lower end: "10-12 minut" gives 600 here and 720 in upper, the unit
    // after the second number serving both.
    long long seconds;
    // 0 when the sentence gives a single time and not a range.
    long long upper;
    // True for times told in days, weeks or nights, which are waited out and not timed at the
    // stove. Hours stay false however many they are, as the case with 8783 h shows. A night counts
    // as 12 hours, 43200 seconds.
    bool wait;
};

class DurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTest, FindsTheSentencesDuration) {
    const DurationCase& c = GetParam();
    // The places found are byte offsets into this converted text. In the UTF-8 original a Polish
    // letter takes two bytes, so the same offsets would cut out other words.
    const std::string text = Utf8ToCp1250(c.text);
    const std::vector<FoundDuration> found = FindDurations(text);
    // An empty expectation means that no time may be found. The message reads found[0], which is
    // sound because GoogleTest evaluates it only when the check fails, and then there is an
    // element.
    if (*c.found == '\0') {
        EXPECT_TRUE(found.empty()) << Cp1250ToUtf8(text.substr(found[0].begin, found[0].length));
        return;
    }
    ASSERT_EQ(found.size(), 1u);
    // The exact words are compared, so a match that takes in a neighbouring word or drops part of
    // the number fails even when the seconds are right.
    EXPECT_EQ(Cp1250ToUtf8(text.substr(found[0].begin, found[0].length)), c.found);
    EXPECT_EQ(found[0].seconds, c.seconds);
    EXPECT_EQ(found[0].upper, c.upper);
    EXPECT_EQ(found[0].wait, c.wait);
}

// Hours and minutes add up: "1 h 20 min" is 3600 + 1200 = 4800. Times beyond about a year are
// dropped, while 52 weeks, 31449600 s, still count. With 8783 h and 9999999 min the sum would pass
// the bound, so the hours stand alone. 2562047788015215 h is 9223372036854774000 s, which still
// fits 64 bits, but adding 59 min would overflow; the hours are dropped and the minutes found by
// themselves. Numbers with an exponent or glued to letters before them are not read at all, not
// even in part.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DurationTest,
    ::testing::Values(
        DurationCase{"minutes", "odstaw je pod miską na 20 minut.", "20 minut", 1200, 0, false},
        DurationCase{"minutes_plural", "Gotuj w osolonym wrzątku 2 minuty od wypłynięcia.",
                     "2 minuty", 120, 0, false},
        DurationCase{"short_min", "Piecz 15 min. w 180 stopniach.", "15 min", 900, 0, false},
        DurationCase{"hours", "zostaw na 2 godziny, a potem", "2 godziny", 7200, 0, false},
        DurationCase{"decimal_comma", "duś 1,5 godziny pod przykryciem", "1,5 godziny", 5400, 0,
                     false},
        DurationCase{"one_and_a_half", "Piecz półtorej godziny.", "półtorej godziny", 5400, 0,
                     false},
        DurationCase{"half_hour", "odstaw na pół godziny, żeby ociekły", "pół godziny", 1800, 0,
                     false},
        DurationCase{"half_hour_capital", "Pół godziny przed podaniem wyjmij.", "Pół godziny", 1800,
                     0, false},
        DurationCase{"quarter", "Gotuj kwadrans na małym ogniu.", "kwadrans", 900, 0, false},
        DurationCase{"seconds", "Blanszuj 45 sekund i przelej zimną wodą.", "45 sekund", 45, 0,
                     false},
        DurationCase{"range_dash", "Smaż 10-12 minut, obracając.", "10-12 minut", 600, 720, false},
        DurationCase{"range_en_dash", "Smaż 10–12 minut.", "10–12 minut", 600, 720, false},
        DurationCase{"range_do", "Gotuj w osolonym wrzątku 2 do 3 minut od wypłynięcia.",
                     "2 do 3 minut", 120, 180, false},
        DurationCase{"hours_and_minutes", "Piecz 1 h 20 min w 170 stopniach.", "1 h 20 min", 4800,
                     0, false},
        DurationCase{"hour_and_minutes_words", "Duś 1 godzinę i 15 minut.", "1 godzinę i 15 minut",
                     4500, 0, false},
        DurationCase{"bare_hour", "odstaw w ciepłym miejscu na godzinę do podwojenia", "godzinę",
                     3600, 0, false},
        DurationCase{"bare_minute", "Gotuj minutę, aż kluski wypłyną.", "minutę", 60, 0, false},
        DurationCase{"number_word", "Grzyby namocz na dwie godziny w szklance wody.",
                     "dwie godziny", 7200, 0, false},
        DurationCase{"mixed_fraction", "Piecz 1 1/2 godziny.", "1 1/2 godziny", 5400, 0, false},
        DurationCase{"later_is_fine", "Dodaj śmietanę, a 2 minuty później zdejmij.", "2 minuty",
                     120, 0, false},
        DurationCase{"walk_is_fine", "Sklep jest 5 minut drogi stąd.", "5 minut", 300, 0, false},
        DurationCase{"days_wait", "Odstaw w chłodnym miejscu na 3 dni.", "3 dni", 259200, 0, true},
        DurationCase{"overnight_wait", "Fasolę namocz na noc w zimnej wodzie.", "na noc", 43200, 0,
                     true},
        DurationCase{"whole_night_wait", "Zostaw na całą noc.", "na całą noc", 43200, 0, true},
        DurationCase{"weeks_wait", "susz przez dwa tygodnie", "dwa tygodnie", 1209600, 0, true},
        DurationCase{"through_the_night_wait", "Marynuj w lodówce przez noc.", "przez noc", 43200,
                     0, true},
        DurationCase{"about_an_hour", "Gotuj bez soli około godziny.", "godziny", 3600, 0, false},
        DurationCase{"within_an_hour", "Piecz w ciągu godziny.", "godziny", 3600, 0, false},
        DurationCase{"after_an_hour", "Podawaj od razu albo po godzinie.", "godzinie", 3600, 0,
                     false},
        DurationCase{"about_a_quarter", "Wystudź na kratce, około kwadransa.", "kwadransa", 900, 0,
                     false},
        DurationCase{"genitive_number_word", "Duś około dwóch godzin.", "dwóch godzin", 7200, 0,
                     false},
        DurationCase{"two_and_a_half", "Piecz dwie i pół godziny.", "dwie i pół godziny", 9000, 0,
                     false},
        DurationCase{"after_minutes", "Po 10 minutach zdejmij pokrywkę.", "10 minutach", 600, 0,
                     false},
        DurationCase{"word_range_of_days", "Odstaw na trzy do pięciu dni.", "trzy do pięciu dni",
                     259200, 432000, true},
        DurationCase{"a_minute_each_side", "Smaż po minucie z każdej strony.", "minucie", 60, 0,
                     false},
        DurationCase{"after_days_range", "Ogórki są gotowe po 2-3 dniach.", "2-3 dniach", 172800,
                     259200, true},
        DurationCase{"after_weeks", "Jest gotowa po dwóch tygodniach.", "dwóch tygodniach", 1209600,
                     0, true},
        DurationCase{"after_a_week", "Gotowa jest po tygodniu.", "po tygodniu", 604800, 0, true},
        DurationCase{"next_day_wait", "Wystudź, a następnego dnia pokrój.", "następnego dnia",
                     86400, 0, true},
        DurationCase{"same_day_is_no_wait", "Zjedz tego samego dnia.", "", 0, 0, false},
        DurationCase{"in_the_last_minutes_is_no_time", "w ostatnich minutach dodaj", "", 0, 0,
                     false},
        DurationCase{"centimetres_are_no_time", "Pokrój w plastry grubości 20 cm.", "", 0, 0,
                     false},
        DurationCase{"quarter_inside_a_word", "Podawaj kwadransowe porcje.", "", 0, 0, false},
        DurationCase{"minute_inside_a_word", "Zrób to minutowo i 5minutowo.", "", 0, 0, false},
        DurationCase{"vague_amount", "Smaż kilka minut.", "", 0, 0, false},
        DurationCase{"hours_as_a_word", "W godzinach szczytu sklep jest pełny.", "", 0, 0, false},
        DurationCase{"number_word_alone", "Dodaj dwie łyżki mąki.", "", 0, 0, false},
        DurationCase{"zero_is_no_time", "Po 0 minut nic.", "", 0, 0, false},
        DurationCase{"a_year_waits", "Nalewka dojrzewa 52 tygodnie.", "52 tygodnie", 31449600, 0,
                     true},
        DurationCase{"beyond_a_year_is_no_time", "Odstaw na 99999999999 minut.", "", 0, 0, false},
        DurationCase{"hours_beyond_the_clock", "Piecz 100000000000000 h.", "", 0, 0, false},
        DurationCase{"hours_at_the_edge_of_64_bits", "Duś 2562047788015215 h 59 min.", "59 min",
                     3540, 0, false},
        DurationCase{"range_beyond_a_year", "Smaż 10-99999999999999999999 minut.", "", 0, 0, false},
        DurationCase{"added_minutes_beyond_a_year", "Duś 8783 h 9999999 min.", "8783 h", 31618800,
                     0, false},
        DurationCase{"exponent_is_no_number", "Gotuj 1e9 minut.", "", 0, 0, false},
        DurationCase{"signed_exponent_is_no_number", "Gotuj 2E+3 minuty, potem 1,5e-2 h.", "", 0, 0,
                     false},
        DurationCase{"digits_after_letters_are_no_number", "Piecz 0x10 minut w trybie B2 min.", "",
                     0, 0, false},
        DurationCase{"unit_glued_after_the_number", "Gotuj 10min na wolnym ogniu.", "10min", 600, 0,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// The results come in the order of the text: 3 * 3600 = 10800, then 20 * 60 = 1200.
TEST(Durations, SeveralInOneStepInOrder) {
    const std::string text =
        Utf8ToCp1250("Zalej mlekiem i zostaw na 3 godziny, a potem gotuj w tym mleku 20 minut.");
    const std::vector<FoundDuration> found = FindDurations(text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].seconds, 10800);
    EXPECT_EQ(found[1].seconds, 1200);
    // The first match ends before the second begins, so the two can be marked in the sentence
    // without overlapping.
    EXPECT_LT(found[0].begin + found[0].length, found[1].begin);
}

// Hours appear only from 3600 seconds on, and only then are the minutes padded to two digits: 545
// is 9 * 60 + 5 and reads 9:05, while 4861 is 3600 + 21 * 60 + 1 and reads 1:21:01. A negative
// rest, as after a timer has run out, reads as zero.
TEST(Durations, CountdownReadsAsAClock) {
    EXPECT_EQ(CountdownText(0), "0:00");
    EXPECT_EQ(CountdownText(-5), "0:00");
    EXPECT_EQ(CountdownText(545), "9:05");
    EXPECT_EQ(CountdownText(3600), "1:00:00");
    EXPECT_EQ(CountdownText(4861), "1:21:01");
}

} // namespace
} // namespace solvarin
