/*
 * Checks the import of a web recipe into the program's own form, and the way back out. Most tests
 * fill a WebRecipe by hand, pass it to DraftFromWeb with the delivered dictionaries and compare
 * the draft's recipe and its side lists. The round trip starts from a TPrzepis instead, writes it
 * with WebFromRecipe and expects the import to restore it. Page text goes in as UTF-8 while the
 * draft holds CP1250, so values with Polish letters are converted before they are compared.
 */
#include "core/exchange/recipe_draft.h"

#include <gtest/gtest.h>

#include "core/model/date_time.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

const TKolekcja& Delivered() {
    return test::DeliveredDictionaries();
}

// Converts a whole list, so that expected lines can be written as plain UTF-8 literals.
std::vector<std::string> Utf8(const std::vector<std::string>& cp1250) {
    std::vector<std::string> out;
    for (const std::string& s : cp1250)
        out.push_back(Cp1250ToUtf8(s));
    return out;
}

// Nearly every field carries something the import must tidy: an entity and a tag, ranges, a
// repeated category, two authors, an empty ingredient, a character CP1250 lacks, and a section
// name shared by two steps.
WebRecipe Zurek() {
    WebRecipe w;
    w.name = "Żurek z&nbsp;kiełbasą";
    w.description = "Wielkanocny <b>żurek</b>.";
    w.url = "https://kuchnia.example/zurek/";
    w.yield = {"4-6 porcji"};
    w.prepTime = "PT20M";
    w.cookTime = "PT1H10M";
    w.calories = "350 kcal";
    w.cuisines = {"polska"};
    w.categories = {"Zupy, Wielkanoc", "Zupy"};
    w.authors = {"Halina Wrzos", "Jan Wrzos"};
    w.datePublished = "2024-03-05T08:00:00+01:00";
    w.ingredients = {"1 l wody", "2–3 ząbki czosnku", "", "garść czegoś ☺"};
    w.steps = {{"Wywar", "Gotuj 20 minut."}, {"Wywar", "Odcedź."}, {"", "Podawaj."}};
    return w;
}

TEST(DraftFromWeb, EveryFieldInOurForm) {
    RecipeDraft d = DraftFromWeb(Zurek(), Delivered());
    TPrzepis& p = d.przepis;
    EXPECT_EQ(Cp1250ToUtf8(p.tytul), "Żurek z kiełbasą");
    EXPECT_EQ(Cp1250ToUtf8(p.autor), "Halina Wrzos, Jan Wrzos");
    EXPECT_EQ(Cp1250ToUtf8(p.tervina), "polska");
    // "Zupy, Wielkanoc" is split at the comma and the second "Zupy" is dropped as a duplicate,
    // which leaves two.
    ASSERT_EQ(p.kategorie.size(), 2u);
    EXPECT_EQ(p.kategorie[0].nazwa, "Zupy");
    EXPECT_EQ(p.kategorie[1].nazwa, "Wielkanoc");
    EXPECT_EQ(p.porcje.ToText(), "4"); // the lower end: enough for the smaller count
    // There is no total time, so preparation and cooking are added: 20 + 70 minutes.
    EXPECT_EQ(FormatTime(p.czas), "01:30");
    EXPECT_EQ(p.kalorie, 350);
    // Only the calendar day is kept; the time and the offset after it are dropped.
    EXPECT_EQ(FormatDate(p.data), "05-03-2024");
    // Four lines came in; the empty one gives no ingredient. `marked` runs parallel to the three
    // that are left.
    ASSERT_EQ(p.skladniki.size(), 3u);
    EXPECT_EQ(d.marked, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Cp1250ToUtf8(p.skladniki[1].jednostka), "ząbek");
    // An ingredient's range takes the upper end, unlike the portions above, and the range itself
    // is kept in the remark with a plain hyphen for the page's en dash.
    EXPECT_EQ(p.skladniki[1].ilosc.ToText(), "3");
    EXPECT_EQ(p.skladniki[1].uwagi, "2-3");
    // CP1250 has no ☺, so the name holds "?" and `unheld` reports the character with its code
    // point.
    EXPECT_EQ(Cp1250ToUtf8(p.skladniki[2].nazwa), "czegoś ?");
    EXPECT_EQ(d.unheld, std::vector<std::string>{"☺ (U+263A)"});
    // The introduction comes first and the address last. A section's name is written once for
    // consecutive steps that share it, and numbering starts again when the section changes, even
    // to an unnamed one.
    EXPECT_EQ(Utf8(p.opis), (std::vector<std::string>{
                                "Wielkanocny żurek.", "Wywar:", "1. Gotuj 20 minut.", "2. Odcedź.",
                                "1. Podawaj.", "Źródło: https://kuchnia.example/zurek/"}));
    // `steps` holds the bare steps: no introduction, headings, numbers or address.
    EXPECT_EQ(Utf8(d.steps), (std::vector<std::string>{"Gotuj 20 minut.", "Odcedź.", "Podawaj."}));
}

TEST(DraftFromWeb, IntroductionKeptApartFromTheSteps) {
    WebRecipe w = Zurek();
    EXPECT_EQ(Cp1250ToUtf8(DraftFromWeb(w, Delivered()).intro), "Wielkanocny żurek.");
    // Page text, as the description piece is: a cook's "<" never becomes markup.
    w.description = "Na 2 &lt; 3 osoby";
    EXPECT_EQ(DraftFromWeb(w, Delivered()).intro, "Na 2 &lt; 3 osoby");
    w.description.clear();
    const RecipeDraft none = DraftFromWeb(w, Delivered());
    EXPECT_EQ(none.intro, "");
    // Without a description no empty piece is left in front; the first section heading moves up.
    EXPECT_EQ(Cp1250ToUtf8(none.przepis.opis.front()), "Wywar:");
}

TEST(DraftFromWeb, TimesYieldsAndMissingFields) {
    // A readable total wins over the sum: 45 minutes, not 5 + 5. A total of zero counts as
    // missing, so PT0M with 10 + 0 gives 00:10. Two days are cut to 23:59, the last time of day.
    const struct {
        const char* total;
        const char* prep;
        const char* cook;
        const char* want; // FormatTime, "" for none
    } kTimes[] = {
        {"PT45M", "PT5M", "PT5M", "00:45"},
        {"", "PT20M", "PT40M", "01:00"},
        {"", "", "PT2H", "02:00"},
        {"P2D", "", "", "23:59"},
        {"bzdura", "", "", ""},
        {"", "", "", ""},
        {"PT0M", "PT10M", "PT0M", "00:10"},
        {"", "PT00H15M00S", "PT0H30M", "00:45"},
        {"PT0H30M", "", "", "00:30"},
    };
    for (const auto& t : kTimes) {
        WebRecipe w;
        w.totalTime = t.total;
        w.prepTime = t.prep;
        w.cookTime = t.cook;
        const RecipeDraft d = DraftFromWeb(w, Delivered());
        // Zero stands for no time at all, so it is compared as "" and not as a formatted midnight.
        EXPECT_EQ(d.przepis.czas == 0 ? "" : FormatTime(d.przepis.czas), t.want) << t.total;
    }
    // The first number found decides, even in a later string: "porcje" is passed over for "6
    // osób", and 10 is taken from "10-12 porcji - tort 26 cm". A decimal comma is understood, so
    // 1,5 becomes 1 1/2.
    const struct {
        std::vector<std::string> yield;
        const char* portions;
    } kYields[] = {{{"4"}, "4"},
                   {{"4 porcje"}, "4"},
                   {{"4-6"}, "4"},
                   {{"porcje", "6 osób"}, "6"},
                   {{"1,5 litra"}, "1 1/2"},
                   {{}, ""},
                   {{"dużo"}, ""},
                   {{"10-12 porcji - tort 26 cm "}, "10"},
                   {{"ok. 4- 5"}, "4"},
                   {{"Liczba porcji: 8"}, "8"}};
    for (const auto& y : kYields) {
        WebRecipe w;
        w.yield = y.yield;
        RecipeDraft d = DraftFromWeb(w, Delivered());
        EXPECT_EQ(d.przepis.porcje.ToText(), y.portions);
    }
    RecipeDraft empty = DraftFromWeb(WebRecipe{}, Delivered());
    EXPECT_EQ(empty.przepis.tytul, "");
    // With no address given, no source line is added either.
    EXPECT_TRUE(empty.przepis.opis.empty());
    EXPECT_EQ(empty.przepis.kalorie, 0);
    EXPECT_EQ(empty.przepis.data, 0);
}

// Our recipe written as a page writes it reads back as the same recipe.
TEST(WebFromRecipe, ReadsBackAsTheSameRecipe) {
    TPrzepis p;
    p.tytul = Utf8ToCp1250("Placki z jabłkami");
    p.autor = "Ala";
    p.tervina = "polska";
    p.kategorie = {{"Desery"}, {"Szybkie"}};
    p.porcje = ParseIlosc("4");
    p.kalorie = 420;
    TryParseTime("0:45", p.czas);
    TryParseDate("02-11-2024", p.data);
    // The rows cover a fraction, a counted item, a remark in brackets, an ingredient with neither
    // amount nor unit, and a remark outside ASCII. That last literal is split in two because the
    // "e" after \xB3 would otherwise be read as part of the hex escape.
    p.skladniki = {
        {Utf8ToCp1250("mąka pszenna"), ParseIlosc("1 1/2"), "szklanka", ""},
        {"jajko", ParseIlosc("2"), "szt.", ""},
        {Utf8ToCp1250("masło"), ParseIlosc("1/2"), "kostka", "(100 g)"},
        {Utf8ToCp1250("sól"), TIlosc{}, "", "do smaku"},
        {"mleko", ParseIlosc("250"), "ml",
         "ciep\xB3"
         "e"},
    };
    p.opis = {"Wymieszaj.", "Sma\xBF."};
    const WebRecipe w = WebFromRecipe(p, Delivered());
    // Names and units are inflected to fit the amount, and the remark follows a comma. The import
    // has to undo both to get back the dictionary forms compared below.
    EXPECT_EQ(w.ingredients, (std::vector<std::string>{"1 1/2 szklanki mąki pszennej",
                                                       "2 szt. jajek", "1/2 kostki masła, (100 g)",
                                                       "sól, do smaku", "250 ml mleka, ciepłe"}));
    EXPECT_EQ(w.totalTime, "PT45M");
    // Our dates put the day first, so 02-11-2024 is the second of November.
    EXPECT_EQ(w.datePublished, "2024-11-02");
    EXPECT_EQ(w.calories, "420 kcal");
    RecipeDraft back = DraftFromWeb(w, Delivered());
    TPrzepis& q = back.przepis;
    EXPECT_EQ(q.tytul, p.tytul);
    EXPECT_EQ(q.autor, p.autor);
    EXPECT_EQ(q.tervina, p.tervina);
    EXPECT_EQ(q.porcje.ToText(), p.porcje.ToText());
    EXPECT_EQ(q.kalorie, p.kalorie);
    EXPECT_EQ(FormatTime(q.czas), "00:45");
    EXPECT_EQ(q.data, p.data);
    // The steps come back as they were, numbered as the import numbers a page's steps.
    EXPECT_EQ(back.steps, p.opis);
    EXPECT_EQ(Utf8(q.opis), (std::vector<std::string>{"1. Wymieszaj.", "2. Smaż."}));
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(q.skladniki.size(), p.skladniki.size());
    for (std::size_t i = 0; i < p.skladniki.size(); ++i) {
        EXPECT_EQ(q.skladniki[i].nazwa, p.skladniki[i].nazwa) << i;
        EXPECT_EQ(q.skladniki[i].jednostka, p.skladniki[i].jednostka) << i;
        EXPECT_EQ(q.skladniki[i].ilosc.ToText(), p.skladniki[i].ilosc.ToText()) << i;
        EXPECT_EQ(q.skladniki[i].uwagi, p.skladniki[i].uwagi) << i;
        EXPECT_FALSE(back.marked[i]) << i;
    }
    // At chosen portions the lines are scaled; the yield says the chosen number.
    p.docelowa = ParseIlosc("8");
    // The recipe is for 4 and 8 are wanted, so amounts double: 1 1/2 becomes 3.
    const WebRecipe eight = WebFromRecipe(p, Delivered());
    EXPECT_EQ(eight.yield, std::vector<std::string>{"8"});
    EXPECT_EQ(eight.ingredients[0], "3 szklanki mąki pszennej");
}

// Steps the page numbers itself keep their numbers; a list held in one string with <br> and
// line breaks is read line by line, its headings the section of the lines under them.
TEST(DraftFromWeb, StepsNumberedOnceAndAListInOneString) {
    WebRecipe w;
    w.name = "Tort";
    w.description = "Wstęp o torcie.";
    // One string with four kinds of break holds five lines: two headings and three ingredients.
    w.ingredients = {"Ciasto:<br>2 szklanki mąki pszennej<br/>3 jajka\r\nKrem:\n"
                     "250 g mascarpone, schłodzonego"};
    w.steps = {{"", "1. Upiecz biszkopt."}, {"", "Krok 2 Przełóż kremem."}, {"", "Podawaj."}};
    w.image = "https://tort.example/img/tort&amp;1.jpg";
    RecipeDraft d = DraftFromWeb(w, Delivered());
    EXPECT_EQ(d.picture, "https://tort.example/img/tort&1.jpg");
    // A step without its own number gets its position in the list, so the last one is 3 although
    // the import numbered neither step before it.
    EXPECT_EQ(Utf8(d.przepis.opis),
              (std::vector<std::string>{"Wstęp o torcie.", "1. Upiecz biszkopt.",
                                        "Krok 2 Przełóż kremem.", "3. Podawaj."}));
    ASSERT_EQ(d.przepis.skladniki.size(), 3u);
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_EQ(Cp1250ToUtf8(d.przepis.skladniki[0].uwagi), "Ciasto");
    EXPECT_EQ(Cp1250ToUtf8(d.przepis.skladniki[1].nazwa), "jajko");
    // The heading goes in front of a remark the line already has; with no remark, as in the first
    // ingredient, it stands alone.
    EXPECT_EQ(Cp1250ToUtf8(d.przepis.skladniki[2].uwagi), "Krem: schłodzonego");
    // `original` keeps the line as the page had it, without the heading, while the remark checked
    // next does include it.
    EXPECT_EQ(Cp1250ToUtf8(d.lines[2].original), "250 g mascarpone, schłodzonego");
    EXPECT_EQ(d.lines[2].skladnik.uwagi, d.przepis.skladniki[2].uwagi);
}

} // namespace
} // namespace solvarin
