// Ingredient lines as Polish recipe sites write them, read against the delivered dictionaries.

#include "core/exchange/ingredient_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/cp1250_fold.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

const TKolekcja& Delivered() {
    return test::DeliveredDictionaries();
}

// One line and the parts expected from it. Unit and name are given in the dictionary's form, not
// the inflected one of the line: "2 łyżki oleju" expects "łyżka" and "olej". Words that are
// understood as neither go to the remark.
struct Row {
    const char* line; // UTF-8, as on the page
    // As ToText writes it: mixed numbers with a space, so "1,5" is expected as "1 1/2". Empty when
    // the line has no usable amount.
    const char* quantity;
    const char* unit;
    const char* name;
    const char* remark;
    // Set when some part was not understood or could not be used as an amount, so that the line
    // can be shown to a person. An ordinary remark does not set it, as "2 duże cebule" shows.
    bool marked;
};

// Every shape the sites use, then the lines that must stay as written and be marked.
const Row kRows[] = {
    {"1 1/2 szklanki mąki pszennej", "1 1/2", "szklanka", "mąka pszenna", "", false},
    {"2 łyżki oleju", "2", "łyżka", "olej", "", false},
    {"szczypta soli", "1", "szczypta", "sól", "", false},
    {"3 jajka", "3", "szt.", "jajko", "", false},
    {"500 g mięsa mielonego", "500", "g", "mięso mielone", "", false},
    {"1/2 kostki masła (100 g)", "1/2", "kostka", "masło", "(100 g)", false},
    {"2-3 ząbki czosnku", "3", "ząbek", "czosnek", "2-3", false},
    {"ok. 200 ml mleka", "200", "ml", "mleko", "ok.", false},
    {"sól i pieprz do smaku", "", "", "sól", "i pieprz do smaku", false},
    {"½ łyżeczki cynamonu", "1/2", "łyżeczka", "cynamon", "", false},
    {"1,5 kg ziemniaków", "1 1/2", "kg", "ziemniaki", "", false},
    {"1½ szklanki mleka", "1 1/2", "szklanka", "mleko", "", false},
    {"¾ szklanki cukru", "3/4", "szklanka", "cukier", "", false},
    {"⅓ szklanki oleju", "1/3", "szklanka", "olej", "", false},
    {"2–3 ząbki czosnku", "3", "ząbek", "czosnek", "2-3", false},
    {"2 - 3 łyżki miodu", "3", "łyżka", "miód", "2-3", false},
    {"1-1,5 kg ziemniaków", "1 1/2", "kg", "ziemniaki", "1-1,5", false},
    {"500g mąki pszennej", "500", "g", "mąka pszenna", "", false},
    {"250 ml wody", "250", "ml", "woda", "", false},
    {"1 l mleka", "1", "l", "mleko", "", false},
    {"10 dag cukru pudru", "10", "dag", "cukier puder", "", false},
    {"0.5 kg kapusty kiszonej", "1/2", "kg", "kapusta kiszona", "", false},
    {"1 łyżeczka proszku do pieczenia", "1", "łyżeczka", "proszek do pieczenia", "", false},
    {"5 łyżek bułki tartej", "5", "łyżka", "bułka tarta", "", false},
    {"2 szklanki mąki pszennej, przesianej", "2", "szklanka", "mąka pszenna", "przesianej", false},
    {"1 cebula", "1", "szt.", "cebula", "", false},
    {"2 duże cebule", "2", "szt.", "cebula", "duże", false},
    {"3 żółtka", "3", "szt.", "żółtko", "", false},
    {"4 szt. jajek", "4", "szt.", "jajko", "", false},
    {"2 szt jabłek", "2", "szt.", "jabłko", "", false},
    {"1 kg jabłek", "1", "kg", "jabłka", "", false},
    {"2 liście laurowe", "2", "liść", "liść laurowy", "", false},
    {"2 łyżki sosu sojowego, najlepiej jasnego", "2", "łyżka", "sos sojowy", "najlepiej jasnego",
     false},
    {"3 ziarna ziela angielskiego", "3", "ziarno", "ziele angielskie", "", false},
    {"pęczek natki pietruszki", "1", "pęczek", "natka pietruszki", "", false},
    {"garść koperku", "1", "garść", "koperek", "", false},
    {"Sól do smaku", "", "", "sól", "do smaku", false},
    {"200 ml śmietany 18%", "200", "ml", "śmietana 18%", "", false},
    {"2 łyżki oliwy z oliwek", "2", "łyżka", "oliwa z oliwek", "", false},
    {"1 łyżka koncentratu pomidorowego", "1", "łyżka", "koncentrat pomidorowy", "", false},
    {"około 1 l wody", "1", "l", "woda", "około", false},
    {"2 łyżki drobno posiekanej natki pietruszki", "2", "łyżka", "natka pietruszki",
     "drobno posiekanej", false},
    {"300 g białej kiełbasy", "300", "g", "kiełbasa biała", "", false},
    {"1 puszka pomidorów krojonych", "1", "puszka", "pomidory krojone", "", false},
    {"1\u00a0kg\u00a0ziemniaków", "1", "kg", "ziemniaki", "", false},
    {"  2   łyżki   oleju  ", "2", "łyżka", "olej", "", false},
    // Not understood: the words stay in the name, so the line reads as the cook wrote it.
    {"Ciasto:", "", "", "Ciasto:", "", true},
    {"2 łyżki syropu z agawy", "2", "łyżka", "syropu z agawy", "", true},
    {"3 duże topinambury", "3", "", "duże topinambury", "", true},
    {"500 mąki pszennej", "500", "", "mąka pszenna", "", true},
    {"3 duże cukinie", "3", "", "cukinia", "duże", true}, // a bulk entry, counted: which unit?
    {"1 opakowanie", "1", "opakowanie", "", "", true},
    {"", "", "", "", "", true},
    {"ok. 2-3 kg czegoś", "3", "kg", "czegoś", "ok. 2-3", true},
    // Written as an amount, yet none: the text stays in the remark and the line is marked.
    {"2/0 szklanki mąki pszennej", "", "szklanka", "mąka pszenna", "2/0", true},
    {"1 1/0 łyżki oleju", "", "łyżka", "olej", "1 1/0", true},
    {"100000000000000000000 g cukru", "", "g", "cukier", "100000000000000000000", true},
    {"ok. 99999999999999999999,5 ml mleka", "", "ml", "mleko", "ok. 99999999999999999999,5", true},
    {"2/0 jajka", "", "", "jajko", "2/0", true},
    {"2-99999999999999999999 ząbki czosnku", "2", "ząbek", "czosnek", "2-99999999999999999999",
     true},
    {"2/0", "", "", "", "2/0", true},
    {"2 x 1/0 g cukru", "", "g", "cukier", "2 x 1/0", true},
    {"cukier: 2/0 kg", "", "kg", "cukier", "2/0", true},
    {"pół - 1/0 szklanki mleka", "1/2", "szklanka", "mleko", "pół-1/0", true},
};

TEST(IngredientLine, ReadsTheShapesSitesWrite) {
    const IngredientLineReader reader(Delivered());
    for (const Row& row : kRows) {
        // Folding rather than plain conversion, because characters such as ½ and ⅓ have no byte in
        // code page 1250. The check on unheld makes sure that no character was lost before the
        // reader saw the line.
        const Cp1250Text text = FoldToCp1250(row.line);
        ASSERT_TRUE(text.unheld.empty()) << row.line;
        ReadLine got = reader.Read(text.text);
        SCOPED_TRACE(row.line);
        // Of a range the upper end is expected and the text goes to the remark: "2-3 ząbki
        // czosnku" gives 3 and "2-3". If the upper end cannot be held, the lower one is kept and
        // the line is marked. A zero denominator gives no amount at all, yet "2/0" survives in the
        // remark.
        EXPECT_EQ(got.skladnik.ilosc.ToText(), row.quantity);
        EXPECT_EQ(Cp1250ToUtf8(got.skladnik.jednostka), row.unit);
        EXPECT_EQ(Cp1250ToUtf8(got.skladnik.nazwa), row.name);
        EXPECT_EQ(Cp1250ToUtf8(got.skladnik.uwagi), row.remark);
        EXPECT_EQ(got.marked, row.marked);
    }
    // Keeps the table from shrinking unnoticed, since a loop over fewer rows would pass just as
    // well.
    EXPECT_GE(std::size(kRows), 40u);
}

// An ingredient that is a unit word too ("liść") is taken whole when more of it matches.
TEST(IngredientLine, TheLongerIngredientBeatsAUnitWord) {
    // In "2 liście laurowe" the same word does serve as the unit, and the name is still "liść
    // laurowy". Here there is no number in front, so the unit must stay empty.
    const IngredientLineReader reader(Delivered());
    const ReadLine got = reader.Read(Utf8ToCp1250("liść laurowy"));
    EXPECT_EQ(got.skladnik.jednostka, "");
    EXPECT_EQ(Cp1250ToUtf8(got.skladnik.nazwa), "liść laurowy");
    EXPECT_FALSE(got.marked);
}

// Without dictionaries nothing matches, and every word is kept.
TEST(IngredientLine, EmptyDictionariesKeepEveryWord) {
    const TKolekcja none;
    const IngredientLineReader reader(none);
    ReadLine got = reader.Read(Utf8ToCp1250("2 szklanki mąki"));
    // Numbers are read without the dictionaries. The unit is not, so "szklanki" stays in the name
    // as it was written, and the line is marked.
    EXPECT_EQ(got.skladnik.ilosc.ToText(), "2");
    EXPECT_EQ(Cp1250ToUtf8(got.skladnik.nazwa), "szklanki mąki");
    EXPECT_TRUE(got.marked);
}

// A list read as a whole: headings name the section of the lines under them and are no lines
// themselves; a line naming two ingredients gives two, each keeping the whole line.
TEST(IngredientLine, AListKeepsHeadingsAsSectionsAndEveryLineItsOriginal) {
    const IngredientLineReader reader(Delivered());
    std::vector<std::string> lines;
    // Six lines go in. Two are headings and one is blank, and these give no entry; the other three
    // give one, two and two, which makes the five expected below.
    for (const char* l : {"Ciasto:", "2 szklanki mąki pszennej", "",
                          "Na krem:", "3 jajka + dodatkowo 3 żółtka", "sól i pieprz do smaku"})
        lines.push_back(Utf8ToCp1250(l));
    const std::vector<ReadLine> got = reader.ReadList(lines);
    struct Want {
        const char* name;
        const char* section;
        const char* original;
    };
    // Section names come without their colon, and a new heading replaces the one before. The last
    // line shows the difference from Read, which leaves "i pieprz do smaku" in the remark; here
    // pepper becomes an entry of its own. Both halves carry the full original line.
    const Want want[] = {
        {"mąka pszenna", "Ciasto", "2 szklanki mąki pszennej"},
        {"jajko", "Na krem", "3 jajka + dodatkowo 3 żółtka"},
        {"żółtko", "Na krem", "3 jajka + dodatkowo 3 żółtka"},
        {"sól", "Na krem", "sól i pieprz do smaku"},
        {"pieprz", "Na krem", "sól i pieprz do smaku"},
    };
    // Must be ASSERT, because the loop indexes want with the size of got and would run past its
    // end if there were more entries.
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cp1250ToUtf8(got[i].skladnik.nazwa), want[i].name);
        EXPECT_EQ(Cp1250ToUtf8(got[i].section), want[i].section);
        EXPECT_EQ(Cp1250ToUtf8(got[i].original), want[i].original);
    }
}

// A page-long line is not split (each piece would copy it whole) and keeps every word.
TEST(IngredientLine, ALongLineIsReadAsOne) {
    const IngredientLineReader reader(Delivered());
    // Starts with 7 bytes and gains 11 with each round, as code page 1250 uses one byte per
    // letter. The loop ends after 36 rounds at 403 bytes, just past 400.
    std::string line = "3 jajka";
    while (line.size() <= 400)
        line += " + 2 " + Utf8ToCp1250("żółtka");
    const std::vector<ReadLine> got = reader.ReadAll(line);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].original, line);
    // The first ingredient gives the name, and what follows must be in the remark. Comparing the
    // number of "+" signs, 36 on both sides, shows that the tail was not cut short.
    EXPECT_EQ(Cp1250ToUtf8(got[0].skladnik.nazwa), "jajko");
    EXPECT_EQ(std::count(got[0].skladnik.uwagi.begin(), got[0].skladnik.uwagi.end(), '+'),
              std::count(line.begin(), line.end(), '+'));
    // The same kind of line kept short is split in two, so it is the length that made the
    // difference above.
    EXPECT_EQ(reader.ReadAll("3 jajka + 2 " + Utf8ToCp1250("żółtka")).size(), 2u);
}

// Only a short line ending in a colon without a number is a heading.
TEST(IngredientLine, GroupHeadings) {
    // Surrounding white space, including a carriage return left from a line end, is trimmed from
    // the heading. A colon with no text before it, a colon in the middle and a long sentence
    // ending in one are not headings, and neither is a text with a digit such as "Na 2 blachy:".
    const struct {
        const char* line;
        const char* heading; // nullptr: no heading
    } kCases[] = {
        {"Ciasto:", "Ciasto"},
        {"  Na krem :\r", "Na krem"},
        {"Grzanki z mozzarellą:", "Grzanki z mozzarellą"},
        {"Na 2 blachy:", nullptr},
        {"Ciasto", nullptr},
        {":", nullptr},
        {"To jest bardzo długi opis czegoś zupełnie innego:", nullptr},
        {"sól: do smaku", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        const auto got = GroupHeading(Utf8ToCp1250(c.line));
        // Checks that both sides agree on whether there is a heading. After it, a got with a value
        // means that c.heading is not null and may be compared.
        ASSERT_EQ(got.has_value(), c.heading != nullptr);
        if (got)
            EXPECT_EQ(Cp1250ToUtf8(*got), c.heading);
    }
}

// A quantity word no longer turns into a remark, whatever surrounds it.
TEST(IngredientLine, NumberWordsAndJoinedFractions) {
    const IngredientLineReader reader(Delivered());
    // Words and digits may be joined: "2 i pół" is 2 + 1/2, and "2 x 400 g" multiplies to 800. In
    // "1 i cukier" no fraction follows the "i", so the amount stays 1. The amount may also stand
    // inside the line, as in "sok z połowy cytryny".
    const struct {
        const char* line;
        const char* quantity;
    } kCases[] = {
        {"pół szklanki wody", "1/2"},
        {"półtorej szklanki mąki pszennej", "1 1/2"},
        {"ćwierć łyżeczki soli", "1/4"},
        {"1 i 1/2 szklanki cukru", "1 1/2"},
        {"2 i pół szklanki mleka", "2 1/2"},
        {"dwie łyżki oleju", "2"},
        {"2 x 400 g pomidorów krojonych", "800"},
        {"sok z połowy cytryny", "1/2"},
        {"1 i cukier", "1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        ReadLine got = reader.Read(Utf8ToCp1250(c.line));
        EXPECT_EQ(got.skladnik.ilosc.ToText(), c.quantity);
    }
}

// Covers the Polish capitals, three accented letters from outside Polish and plain ASCII in one
// string. Lowering must work on code page bytes, where the accented letters lie above 127, and
// must leave the spaces alone.
TEST(Cp1250Lower, CapitalsOfTheCodePage) {
    EXPECT_EQ(Cp1250ToUtf8(Cp1250Lower(Utf8ToCp1250("ĄĆĘŁŃÓŚŹŻ ŠŤŽ ABC"))), "ąćęłńóśźż šťž abc");
}

} // namespace
} // namespace solvarin
