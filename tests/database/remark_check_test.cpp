/*
 * Checks that the free-text remark of an ingredient line fits the grammar of the line it is
 * printed in, and that single adjective forms are sorted into the right cases. A small set of
 * dictionaries supplies the Polish forms of units and names; RemarkCheck is built on it, and
 * Finding() takes a recipe, for its portions, and one line. The result is either nothing or one
 * English sentence that the tests compare word for word. Texts stand in UTF-8 in the tables, are
 * turned into CP1250 on the way in and back on the way out.
 */
#include "core/database/remark_adjectives.h"
#include "core/database/remark_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace solvarin {
namespace {

// The order is key, nominative singular, nominative plural, genitive plural, genitive singular;
// the two genitives are easy to swap, as in "sztuk" before "sztuki".
void Unit(TKolekcja& k, const char* key, const char* lp, const char* lm, const char* dlm,
          const char* dlp) {
    k.slwJednostki.Add(TSlwJednostka{Utf8ToCp1250(key), Utf8ToCp1250(lp), Utf8ToCp1250(lm),
                                     Utf8ToCp1250(dlm), Utf8ToCp1250(dlp)});
}

void Name(TKolekcja& k, const char* key, const char* lp, const char* lm, const char* dlm,
          const char* dlp) {
    k.slwSkladniki.Add(TSlwSkladnik{Utf8ToCp1250(key), Utf8ToCp1250(lp), Utf8ToCp1250(lm),
                                    Utf8ToCp1250(dlm), Utf8ToCp1250(dlp)});
}

// The forms decide what a line prints. The genitive plural of "jałowiec" is given as the singular
// "jałowca", so five grains still take a singular remark, and "rzodkiewka" has "rzodkiewek" as its
// genitive singular, so one bunch takes a plural one. "pieczarki" is both a key of its own and the
// genitive singular of "pieczarka", which is why "albo pieczarki" is a finding only if the key is
// tried first.
TKolekcja Dictionaries() {
    TKolekcja k;
    Unit(k, "szt.", "sztuka", "sztuki", "sztuk", "sztuki");
    Unit(k, "dag", "dekagram", "dekagramy", "dekagramów", "dekagrama");
    Unit(k, "łyżka", "łyżka", "łyżki", "łyżek", "łyżki");
    Unit(k, "ziarno", "ziarno", "ziarna", "ziaren", "ziarna");
    Unit(k, "pęczek", "pęczek", "pęczki", "pęczków", "pęczka");
    Name(k, "jałowiec", "jałowiec", "jałowce", "jałowca", "jałowca");
    Name(k, "rzodkiewka", "rzodkiewka", "rzodkiewki", "rzodkiewek", "rzodkiewek");
    Name(k, "jabłko", "jabłko", "jabłka", "jabłek", "jabłka");
    Name(k, "ziemniaki", "ziemniaki", "ziemniaki", "ziemniaków", "ziemniaków");
    Name(k, "smalec", "smalec", "smalce", "smalcu", "smalcu");
    Name(k, "olej", "olej", "oleje", "oleju", "oleju");
    Name(k, "grzyby", "grzyby", "grzyby", "grzybów", "grzybów");
    Name(k, "pieczarka", "pieczarka", "pieczarki", "pieczarek", "pieczarki");
    Name(k, "pieczarki", "pieczarka", "pieczarki", "pieczarek", "pieczarek");
    Name(k, "kolba kukurydzy", "kolba kukurydzy", "kolby kukurydzy", "kolb kukurydzy",
         "kolby kukurydzy");
    return k;
}

struct RemarkCase {
    const char* behaviour;
    const char* ilosc; // for 4 portions
    const char* unit;
    const char* name;
    const char* remark;
    const char* finding; // UTF-8, empty: none
};

// The amounts are for 4 portions but other counts are checked too: 6 szt. over 4 portions is 6 / 4
// = 1 1/2 for one, printed as "1 1/2 jabłka", a genitive singular that "kwaśnych" does not fit
// although it agrees with "6 szt. jabłek". Weighed lines such as "50 dag ziemniaków" take the
// genitive; a line without an amount takes the nominative, so a genitive alternative is right in
// one and wrong in the other.
const RemarkCase kRemarks[] = {
    {"a nominative beside a counted genitive", "6", "szt.", "jabłko", "duże, kwaśne",
     "remark \"duże, kwaśne\" does not agree with \"6 szt. jabłek\" at 4 portions: \"duże\""},
    {"an adverb does not hide the adjective", "6", "szt.", "jabłko", "bardzo świeże",
     "remark \"bardzo świeże\" does not agree with \"6 szt. jabłek\" at 4 portions: \"świeże\""},
    {"a genitive plural beside a counted name fails where one is printed", "6", "szt.", "jabłko",
     "kwaśnych",
     "remark \"kwaśnych\" does not agree with \"1 1/2 jabłka\" at 1 portions in kitchen "
     "amounts: \"kwaśnych\""},
    {"an adjective of a noun of its own needs no agreement", "6", "szt.", "jabłko",
     "kwaśnej odmiany", ""},
    {"a group of its own before a noun leaves the first one checked", "6", "szt.", "jabłko",
     "duże, najlepiej szara reneta",
     "remark \"duże, najlepiej szara reneta\" does not agree with \"6 szt. jabłek\" at 4 "
     "portions: \"duże\""},
    {"a phrase without adjectives", "6", "szt.", "jabłko", "w ćwiartkach", ""},
    {"a genitive beside a weighed name", "50", "dag", "ziemniaki", "ugotowanych w mundurkach", ""},
    {"a nominative beside a weighed name", "50", "dag", "ziemniaki", "ugotowane w mundurkach",
     "remark \"ugotowane w mundurkach\" does not agree with \"50 dag ziemniaków\" at 4 portions: "
     "\"ugotowane\""},
    {"a plural beside a singular weighed name", "5", "ziarno", "jałowiec", "rozgniecionych",
     "remark \"rozgniecionych\" does not agree with \"5 ziaren jałowca\" at 4 portions: "
     "\"rozgniecionych\""},
    {"a phrase instead", "5", "ziarno", "jałowiec", "do rozgniecenia", ""},
    {"a plural genitive of a singular key", "1", "pęczek", "rzodkiewka", "pokrojonych w plasterki",
     ""},
    {"a name whose forms end in one word agrees with that word", "4", "szt.", "kolba kukurydzy",
     "młodej, w liściach", ""},
    {"an alternative in the nominative after a unit", "4", "łyżka", "smalec", "albo olej",
     "alternative \"albo olej\" of \"smalec\" is not in the genitive the line needs: \"olej\""},
    {"an alternative in the genitive after a unit", "4", "łyżka", "smalec", "albo oleju", ""},
    {"a bulk key is read before a counted genitive", "30", "dag", "grzyby", "albo pieczarki",
     "alternative \"albo pieczarki\" of \"grzyby\" is not in the genitive the line needs: "
     "\"pieczarki\""},
    {"an adjective of the alternative", "30", "dag", "grzyby", "albo suszone",
     "alternative \"albo suszone\" of \"grzyby\" is not in the genitive the line needs: "
     "\"suszone\""},
    {"adjectives alone after a phrase", "50", "dag", "ziemniaki", "z ogródka albo młode",
     "alternative \"albo młode\" of \"ziemniaki\" is not in the genitive the line needs: "
     "\"młode\""},
    {"an alternative of a noun of the remark's own", "6", "szt.", "jabłko",
     "najlepiej odmiany antonówka albo szara reneta", ""},
    {"a line without an amount takes the nominative", "", "", "olej", "albo smalec", ""},
    {"a genitive alternative in a line without an amount", "", "", "olej", "albo smalcu",
     "alternative \"albo smalcu\" of \"olej\" is not in the nominative the line needs: "
     "\"smalcu\""},
};

TEST(RemarkCheck, RemarksAgreeAndAlternativesTakeTheCaseOfTheLine) {
    const TKolekcja dicts = Dictionaries();
    const RemarkCheck check(dicts);
    for (const RemarkCase& c : kRemarks) {
        SCOPED_TRACE(c.behaviour);
        TPrzepis r;
        r.porcje = ParseIlosc("4");
        TSkladnik line;
        // An empty amount goes through ParseIlosc like the others and stands for a line without
        // one.
        line.ilosc = ParseIlosc(c.ilosc);
        line.jednostka = Utf8ToCp1250(c.unit);
        line.nazwa = Utf8ToCp1250(c.name);
        line.uwagi = Utf8ToCp1250(c.remark);
        const auto f = check.Finding(r, line);
        // No finding becomes an empty text, which is how the table writes a remark with nothing
        // wrong.
        EXPECT_EQ(f ? Cp1250ToUtf8(*f) : std::string(), c.finding);
    }
}

// Kitchen amounts print a counted name in the nominative after 2 to 4: a genitive remark that
// reads right as written at every count ("2 szt. jabłek kwaśnych" ... "48 szt.") is still wrong.
TEST(RemarkCheck, KitchenAmountsAreCheckedToo) {
    const TKolekcja dicts = Dictionaries();
    const RemarkCheck check(dicts);
    TPrzepis r;
    r.porcje = ParseIlosc("1");
    TSkladnik line;
    // At one portion kitchen amounts print "2 jabłka", a nominative plural without the unit, and
    // the genitive "kwaśnych" clashes there.
    line.ilosc = ParseIlosc("2");
    line.jednostka = "szt.";
    line.nazwa = Utf8ToCp1250("jabłko");
    line.uwagi = Utf8ToCp1250("kwaśnych");
    const auto f = check.Finding(r, line);
    EXPECT_EQ(f ? Cp1250ToUtf8(*f) : std::string(),
              "remark \"kwaśnych\" does not agree with \"2 jabłka\" at 1 portions in kitchen "
              "amounts: \"kwaśnych\"");
}

// The three declensions of the table: hard -y, -ki/-gi, soft -i.
TEST(AdjectiveCases, DeclinesEachKindOfAdjective) {
    // The expected value is a set of bits, since one form can serve more than one case: "duże" is
    // nominative singular (neuter) and plural. 0 means no adjective form: "średna" lacks the soft
    // i of "średnia", "miękkia" has one where "miękka" has none, and "wielkości" is a noun that
    // merely ends in -i.
    const struct {
        const char* form;
        unsigned cases;
    } cases[] = {
        {"duży", kNomSg},      {"duża", kNomSg},     {"duże", kNomSg | kNomPl},
        {"dużego", kGenSg},    {"dużej", kGenSg},    {"dużych", kGenPl},
        {"miękki", kNomSg},    {"miękka", kNomSg},   {"miękkie", kNomSg | kNomPl},
        {"miękkiego", kGenSg}, {"miękkich", kGenPl}, {"średnia", kNomSg},
        {"średniej", kGenSg},  {"średnich", kGenPl}, {"średna", 0},
        {"miękkia", 0},        {"wielkości", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdjectiveCases(Utf8ToCp1250(c.form)), c.cases) << c.form;
}

} // namespace
} // namespace solvarin
