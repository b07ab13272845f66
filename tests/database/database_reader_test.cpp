/*
 * Feeds small XML documents to DatabaseReader and checks what lands in the TKolekcja it was built
 * on. Many tests go through ReadAll, which runs one reader over a list of documents: records add
 * up in the collection, while the parsing state has to start anew for each document. The reader
 * recognises elements by their path from the root and closes them by depth, not by name, and
 * several tables pin down what follows from that for damaged input. Other tests cover the
 * conversion to Windows-1250, what a caller can ask after Read, and reading in parts, which must
 * match reading whole.
 */
#include "core/database/database_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace solvarin {
namespace {

// Declaring windows-1250 makes the reader keep content bytes as they are, so a test can write code
// page bytes such as \xF3 directly and expect them back unchanged.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>";

// A Windows-1250 document with the given recipes inside MelvaroExpress/przepisy.
std::string Recipes(const std::string& body) {
    return std::string(kDecl) + "<MelvaroExpress><przepisy>" + body +
           "</przepisy></MelvaroExpress>";
}

// The collection filled by all documents together, with one counter per document in reading order.
struct Loaded {
    TKolekcja kolekcja;
    std::vector<int32_t> counters;
};

// One reader serves all the documents, so state left over from one would show up in the next. It
// fills out.kolekcja in place, which is why out is declared before the reader and outlives it.
Loaded ReadAll(const std::vector<std::string>& docs) {
    Loaded out;
    DatabaseReader reader(out.kolekcja);
    for (const std::string& d : docs)
        out.counters.push_back(reader.Read(d));
    return out;
}

TEST(DatabaseReader, RecipeFieldsFromAttributes) {
    const auto l = ReadAll({Recipes(
        "<przepis tytul=\"Bigos\" autor=\"Ala\" tervina=\"polska\" ocena=\"5\" zdjecie=\"b.jpg\" "
        "kalorie=\"450\" ulubione=\"true\" data=\"05-03-2004\" porcje=\"4\" czas=\"1:30\">"
        "<skladnik nazwa=\"kapusta\" ilosc=\"1 1/2\" jednostka=\"kg\">kiszona</skladnik>"
        "<kategoria nazwa=\"Dania\"/><opis>Gotuj.</opis></przepis>")});
    ASSERT_EQ(l.kolekcja.przepisy.size(), 1u);
    const TPrzepis& r = l.kolekcja.przepisy[0];
    EXPECT_EQ(r.tytul, "Bigos");
    EXPECT_EQ(r.autor, "Ala");
    EXPECT_EQ(r.tervina, "polska");
    EXPECT_EQ(r.ocena, "5");
    EXPECT_EQ(r.zdjecie, "b.jpg");
    EXPECT_EQ(r.kalorie, 450);
    EXPECT_TRUE(r.ulubione);
    // The date is read as day-month-year and kept as a day count from 30 December 1899: 5 March
    // 2004 is day 38051. Read as 3 May it would give a later number.
    EXPECT_EQ(r.data, 38051);
    // A plain number is held as a fraction over 100000, so 4 becomes 400000/100000.
    EXPECT_EQ(r.porcje, (TIlosc{400000, 100000, false}));
    // Times are fractions of a day: 1:30 is 90 of 1440 minutes, which is 0.0625 exactly, so
    // comparing doubles with == is sound here.
    EXPECT_EQ(r.czas, 0.0625);
    EXPECT_EQ(r.docelowa, TIlosc{});
    EXPECT_FALSE(r.znaleziony);
    ASSERT_EQ(r.skladniki.size(), 1u);
    EXPECT_EQ(r.skladniki[0].nazwa, "kapusta");
    EXPECT_EQ(r.skladniki[0].jednostka, "kg");
    // A mixed number becomes one improper fraction: 1 1/2 gives 1 * 2 + 1 = 3 over 2.
    EXPECT_EQ(r.skladniki[0].ilosc, (TIlosc{3, 2, false}));
    EXPECT_EQ(r.skladniki[0].uwagi, "kiszona");
    ASSERT_EQ(r.kategorie.size(), 1u);
    EXPECT_EQ(r.kategorie[0].nazwa, "Dania");
    EXPECT_EQ(r.opis, std::vector<std::string>{"Gotuj."});
    EXPECT_EQ(l.counters, std::vector<int32_t>{1});
}

TEST(DatabaseReader, ValueReaders) {
    // Each row sets at most one attribute and lists all four results, so a value that spilled into
    // another field would fail too. Text that does not parse gives 0 and is not cut or clamped: 12
    // kcal is not 12, and 2147483648, one past the 32-bit maximum, does not become 2147483647. The
    // time 0:45:00 is 45 of 1440 minutes, or 0.03125.
    const struct {
        const char* behaviour;
        const char* attributes;
        int32_t kalorie;
        double czas;
        double data;
        bool ulubione;
    } rows[] = {
        {"nothing given", "", 0, 0, 0, false},
        {"signed calories", "kalorie=\"-5\"", -5, 0, 0, false},
        {"plus sign", "kalorie=\"+12\"", 12, 0, 0, false},
        {"calories not a number", "kalorie=\"12 kcal\"", 0, 0, 0, false},
        {"calories beyond 32 bits", "kalorie=\"2147483648\"", 0, 0, 0, false},
        {"lowest 32-bit calories", "kalorie=\"-2147483648\"", INT32_MIN, 0, 0, false},
        {"sign alone", "kalorie=\"-\"", 0, 0, 0, false},
        {"time with seconds", "czas=\"0:45:00\"", 0, 0.03125, 0, false},
        {"minutes without separator", "czas=\"90\"", 0, 0, 0, false},
        {"hour out of range", "czas=\"24:00\"", 0, 0, 0, false},
        {"invalid date", "data=\"31-02-2004\"", 0, 0, 0, false},
        {"date in the other order", "data=\"2004-03-05\"", 0, 0, 0, false},
        {"capital T is not true", "ulubione=\"True\"", 0, 0, 0, false},
        {"upper case is not true", "ulubione=\"TRUE\"", 0, 0, 0, false},
        {"true with a space", "ulubione=\"true \"", 0, 0, 0, false},
        {"lower case true", "ulubione=\"true\"", 0, 0, 0, true},
    };
    for (const auto& row : rows) {
        // Adds the row's name to any failure below, since the checks themselves show only numbers.
        SCOPED_TRACE(row.behaviour);
        const auto l = ReadAll(
            {Recipes(std::string("<przepis tytul=\"t\" ") + row.attributes + "></przepis>")});
        ASSERT_EQ(l.kolekcja.przepisy.size(), 1u);
        const TPrzepis& r = l.kolekcja.przepisy[0];
        EXPECT_EQ(r.kalorie, row.kalorie);
        EXPECT_EQ(r.czas, row.czas);
        EXPECT_EQ(r.data, row.data);
        EXPECT_EQ(r.ulubione, row.ulubione);
    }
}

TEST(DatabaseReader, PortionsAndQuantitiesThatDoNotParseAreZero) {
    // Trailing words make the whole value fail: 4 osoby does not yield 4, nor 2 szt yield 2.
    const auto l = ReadAll({Recipes("<przepis porcje=\"4 osoby\"><skladnik nazwa=\"a\" "
                                    "ilosc=\"2 szt\"></skladnik><skladnik nazwa=\"b\">"
                                    "</skladnik></przepis>")});
    const TPrzepis& r = l.kolekcja.przepisy.at(0);
    EXPECT_EQ(r.porcje, TIlosc{});
    EXPECT_EQ(r.skladniki.at(0).ilosc, TIlosc{});
    // an absent ilosc is parsed as empty text: zero over 100000
    EXPECT_EQ(r.skladniki.at(1).ilosc, (TIlosc{0, 100000, false}));
}

TEST(DatabaseReader, FirstDictionaryEntryWinsAcrossFiles) {
    const std::string db1 = std::string(kDecl) +
                            "<MelvaroExpress><slowniki><jednostki>"
                            "<jednostka nazwa=\"szklanka\" m.lp=\"szklanka\" m.lm=\"szklanki\" "
                            "d.lm=\"szklanek\" d.lp=\"szklanki\"/>"
                            "</jednostki><skladniki>"
                            "<skladnik nazwa=\"cukier\" d.lp=\"cukru\"/>"
                            "</skladniki></slowniki></MelvaroExpress>";
    // This document repeats szklanka once as it stands and once in capitals, and cukier with a
    // capital letter. All three are dropped, which shows that names are matched without regard to
    // case and that a later entry does not overwrite or complete the forms of the first.
    const std::string db4 = std::string(kDecl) + "<MelvaroExpress><slowniki><jednostki>"
                                                 "<jednostka nazwa=\"szklanka\" m.lp=\"X\"/>"
                                                 "<jednostka nazwa=\"SZKLANKA\" m.lp=\"Y\"/>"
                                                 "<jednostka nazwa=\"kg\"/>"
                                                 "</jednostki><skladniki>"
                                                 "<skladnik nazwa=\"Cukier\" d.lp=\"Z\"/>"
                                                 "</skladniki></slowniki></MelvaroExpress>";
    // The two empty documents between the files must neither disturb the dictionaries nor add to
    // the counters; each gives 0.
    const auto l = ReadAll({db1, "", "", db4});
    const auto& units = l.kolekcja.slwJednostki.entries();
    // Only kg is new in the second file, so it follows szklanka from the first.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].nazwa, "szklanka");
    EXPECT_EQ(units[0].m_lp, "szklanka");
    EXPECT_EQ(units[0].m_lm, "szklanki");
    EXPECT_EQ(units[0].d_lm, "szklanek");
    EXPECT_EQ(units[0].d_lp, "szklanki");
    EXPECT_EQ(units[1].nazwa, "kg");
    ASSERT_EQ(l.kolekcja.slwSkladniki.size(), 1u);
    EXPECT_EQ(l.kolekcja.slwSkladniki.entries()[0].d_lp, "cukru");
    // unit entries count, dropped ones included; ingredient entries do not
    EXPECT_EQ(l.counters, (std::vector<int32_t>{1, 0, 0, 3}));
}

TEST(DatabaseReader, CounterIsRecipesPlusUnitEntries) {
    // Two unit entries, the second a duplicate, and three recipes make 5. The third recipe is
    // closed by the end tag of przepisy, since names are not compared. The next end tag then
    // closes przepisy, so the last przepis stands directly under MelvaroExpress, which is not a
    // recipe's place, and does not count.
    const std::string doc = std::string(kDecl) +
                            "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"a\"/>"
                            "<jednostka nazwa=\"a\"/></jednostki><skladniki><skladnik nazwa=\"s\"/>"
                            "</skladniki></slowniki><przepisy>"
                            "<przepis><kategoria nazwa=\"k\"/></przepis><przepis></przepis>"
                            "<przepis>closed by the wrong end tag"
                            "</przepisy></MelvaroExpress><przepis></przepis>";
    EXPECT_EQ(ReadAll({doc}).counters, std::vector<int32_t>{5});
}

TEST(DatabaseReader, CategoryOnlyAsEmptyTag) {
    const auto l = ReadAll({Recipes("<przepis><kategoria nazwa=\"Zupy\"/>"
                                    "<kategoria nazwa=\"Dania\"></kategoria>"
                                    "<kategoria/><kategoria nazwa=\"Zupy\"/></przepis>")});
    const auto& k = l.kolekcja.przepisy.at(0).kategorie;
    // Dania is missing because it came as a start and end tag pair. The tag without a nazwa still
    // adds a category with an empty name, and the second Zupy is kept: categories are not checked
    // for duplicates.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].nazwa, "Zupy");
    EXPECT_EQ(k[1].nazwa, "");
    EXPECT_EQ(k[2].nazwa, "Zupy");
}

TEST(DatabaseReader, IngredientLineOnlyWithStartAndEndTags) {
    const auto l =
        ReadAll({Recipes("<przepis><skladnik nazwa=\"a\"/>"
                         "<skladnik nazwa=\"b\"></skladnik>"
                         "<skladnik nazwa=\"c\">  drobno <x/>siekana<y>nie</y> </skladnik>"
                         "</przepis>")});
    const auto& s = l.kolekcja.przepisy.at(0).skladniki;
    // The ingredient written as an empty tag is left out, the reverse of the rule for categories,
    // so the entry for b comes first.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].nazwa, "b");
    EXPECT_EQ(s[0].uwagi, "");
    EXPECT_EQ(s[1].nazwa, "c");
    // The note is built from the text directly inside skladnik. Each run between tags is trimmed
    // and the runs are joined without a space, so drobno and siekana grow together, while the text
    // inside y is ignored.
    EXPECT_EQ(s[1].uwagi, "drobnosiekana");
}

TEST(DatabaseReader, DescriptionPieces) {
    // Any child element ends the current piece, not only br, and text inside a child is dropped.
    // Within a piece, white space including line breaks folds to one space. A second opis adds to
    // the same list and does not replace it.
    const auto l = ReadAll({Recipes("<przepis><opis>Umyj\r\n  warzywa.<br/>Pokr\xF3j.<br/>"
                                    "Gotuj <b>nie to</b> 20 min &amp; podaj.</opis>"
                                    "<opis>Drugi opis</opis></przepis>")});
    EXPECT_EQ(l.kolekcja.przepisy.at(0).opis,
              (std::vector<std::string>{"Umyj warzywa.", "Pokr\xF3j.", "Gotuj", "20 min & podaj.",
                                        "Drugi opis"}));
}

TEST(DatabaseReader, AttributeEntitiesStayRaw) {
    const auto l = ReadAll({Recipes("<przepis tytul=\"Kurczak &amp; ry&#380;\">"
                                    "<opis>Kurczak &amp; ry&#380;</opis></przepis>")});
    const TPrzepis& r = l.kolekcja.przepisy.at(0);
    // The same text gives two results: an attribute keeps its entities as written, while content
    // has them decoded, with &#380; becoming the code page byte BF. Whoever writes the file must
    // therefore escape content but not attributes.
    EXPECT_EQ(r.tytul, "Kurczak &amp; ry&#380;");
    EXPECT_EQ(r.opis.at(0), "Kurczak & ry\xBF");
}

TEST(DatabaseReader, RecipeLeftOpenIsDroppedAndNextFileStartsClean) {
    const std::string broken = std::string(kDecl) +
                               "<MelvaroExpress><przepisy><przepis tytul=\"A\"></przepis>"
                               "<przepis tytul=\"B\"><skladnik nazwa=\"s\">";
    // The first document breaks off inside an ingredient of recipe B. A recipe is added only when
    // its element closes, so B is neither kept nor counted, and recipe C in the next document must
    // not inherit the open ingredient.
    const auto l = ReadAll({broken, Recipes("<przepis tytul=\"C\"></przepis>")});
    ASSERT_EQ(l.kolekcja.przepisy.size(), 2u);
    EXPECT_EQ(l.kolekcja.przepisy[0].tytul, "A");
    EXPECT_EQ(l.kolekcja.przepisy[1].tytul, "C");
    EXPECT_TRUE(l.kolekcja.przepisy[1].skladniki.empty());
    EXPECT_EQ(l.counters, (std::vector<int32_t>{1, 1}));
}

TEST(DatabaseReader, OnlyADocumentThatClosesEveryElementEndedWhole) {
    // The result depends on the nesting coming out even once the input ends, not on whether
    // recipes were found. An empty document has no root to close, so it is not whole. In the open
    // quote case the attribute value runs to the end of the input and takes the end tags with it.
    // In the dropped start tag case four end tags meet at most three start tags.
    const struct {
        const char* name;
        std::string document;
        bool whole;
    } cases[] = {
        {"whole", "<MelvaroExpress><przepisy><przepis tytul=\"A\"/></przepisy></MelvaroExpress>",
         true},
        {"white_space_after", "<MelvaroExpress></MelvaroExpress>\r\n", true},
        {"empty", "", false},
        {"cut_off", "<MelvaroExpress><przepisy><przepis tytul=\"A\"></przepis>", false},
        {"open_quote_swallows_the_end",
         "<MelvaroExpress><przepisy><przepis tytul=\"A></przepis></przepisy></MelvaroExpress>",
         false},
        {"dropped_start_tag",
         "<MelvaroExpress><przepisy><przepis tytul=\"A\" <opis>x</opis></przepis></przepisy>"
         "</MelvaroExpress>",
         false},
        {"recipe_left_open", "<MelvaroExpress><przepis></MelvaroExpress>", false},
        {"markup_after_the_root", "<MelvaroExpress></MelvaroExpress><przepisy>", false},
    };
    for (const auto& c : cases) {
        TKolekcja k;
        DatabaseReader reader(k);
        reader.Read(c.document);
        EXPECT_EQ(reader.EndedWhole(), c.whole) << c.name;
    }
}

// An element the reader skips where a recipe would be: what it held is not in the collection,
// so a save of the file would drop it without a word.
TEST(DatabaseReader, AnElementSkippedInARecipesPlaceIsTold) {
    // Two places are watched: directly under the root, where slowniki and przepisy are expected,
    // and directly under przepisy, where a przepis with start and end tag is expected. An unknown
    // element deeper down, inside a recipe, does not raise the flag. A recipe written as an empty
    // tag does, because the reader does not take it as a recipe.
    const struct {
        const char* name;
        std::string document;
        bool skipped;
    } cases[] = {
        {"recipes_only", Recipes("<przepis tytul=\"A\"></przepis><przepis tytul=\"B\"></przepis>"),
         false},
        {"dictionaries_and_recipes",
         "<MelvaroExpress><slowniki><jednostki/></slowniki><przepisy/></MelvaroExpress>", false},
        {"unknown_element_inside_a_recipe",
         Recipes("<przepis tytul=\"A\"><zdjecia>x</zdjecia></przepis>"), false},
        {"misspelt_recipe",
         Recipes("<przepis tytul=\"A\"></przepis><przepiz tytul=\"B\"></przepiz>"), true},
        {"recipe_as_empty_tag", Recipes("<przepis tytul=\"A\"/>"), true},
        {"other_empty_tag_among_recipes", Recipes("<uwaga/>"), true},
        {"misspelt_recipe_list",
         "<MelvaroExpress><przepizy><przepis tytul=\"A\"></przepis></przepizy></MelvaroExpress>",
         true},
        {"unknown_list_at_the_root", "<MelvaroExpress><inne/></MelvaroExpress>", true},
    };
    for (const auto& c : cases) {
        TKolekcja k;
        DatabaseReader reader(k);
        reader.Read(c.document);
        EXPECT_EQ(reader.SkippedRecipeElement(), c.skipped) << c.name;
        // The next document starts clean.
        reader.Read(Recipes("<przepis tytul=\"C\"></przepis>"));
        EXPECT_FALSE(reader.SkippedRecipeElement()) << c.name;
    }
}

// Only UTF-8 and the format's own code page are read as what they are; any other declared
// encoding is told, since its bytes are taken as Windows-1250 all the same.
TEST(DatabaseReader, AnEncodingTheReaderDoesNotKnowIsTold) {
    // The declared name is matched without regard to case and handed back as the file spells it,
    // ready to show to a user. An empty result means there is nothing to tell.
    const struct {
        const char* declaration;
        const char* foreign;
    } cases[] = {
        {"", ""},
        {"<?xml version=\"1.0\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"Windows-1250\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"CP1250\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", "ISO-8859-2"},
        {"<?xml version=\"1.0\" encoding=\"latin2\"?>", "latin2"},
    };
    for (const auto& c : cases) {
        TKolekcja k;
        DatabaseReader reader(k);
        // Recipes puts its own windows-1250 declaration in front of the body, so a row with a
        // declaration gives a document with two. The ISO-8859-2 and latin2 rows pass only if the
        // first one decides. The row with an empty string is the plain windows-1250 case.
        reader.Read(c.declaration + Recipes("<przepis tytul=\"A\"></przepis>"));
        EXPECT_EQ(reader.ForeignEncoding(), c.foreign) << c.declaration;
    }
}

// Read whole by the declared UTF-8: titles, names and words converted as the content is, and
// every character the code page lacks noted; the delivered rule (content only) stays the default.
TEST(DatabaseReader, ADocumentReadWholeByItsDeclaredEncodingNotesWhatItCannotKeep) {
    // The title, the ingredient note and the description carry characters Windows-1250 lacks; the
    // Polish letters beside them do have a place in it and must come through converted.
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><slowniki><skladniki>"
        "<skladnik nazwa=\"\u017Curawina\" m.lp=\"\u017Curawina\"/></skladniki></slowniki>"
        "<przepisy><przepis tytul=\"\u0411\u043E\u0440\u0449 \U0001F372\" autor=\"Ania\">"
        "<kategoria nazwa=\"Zupy \u0142atwe\"/><skladnik nazwa=\"\u017Curawina\" "
        "jednostka=\"szt.\">\u0431\u043E\u0440</skladnik><opis>Gotuj \u0119 \u2603.</opis>"
        "</przepis></przepisy></MelvaroExpress>";
    TKolekcja k;
    DatabaseReader reader(k);
    // Has to be set before Read. It stays set for the later document read with the same reader.
    reader.ReadByDeclaredEncoding(true);
    reader.Read(document);
    ASSERT_EQ(k.przepisy.size(), 1u);
    const TPrzepis& r = k.przepisy[0];
    // Each lacking character becomes one question mark, however many bytes it takes in UTF-8, so
    // four Cyrillic letters, a space and the emoji give this text.
    EXPECT_EQ(r.tytul, "???? ?");
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // a would be read as part of \xB3.
    EXPECT_EQ(r.kategorie.at(0).nazwa, "Zupy \xB3"
                                       "atwe");
    EXPECT_EQ(r.skladniki.at(0).nazwa, "\xBFurawina");
    EXPECT_EQ(r.skladniki.at(0).uwagi, "???");
    EXPECT_EQ(r.opis, std::vector<std::string>{"Gotuj \xEA ?."});
    EXPECT_EQ(k.slwSkladniki.entries().at(0).nazwa, "\xBFurawina");
    const LackingCharacters& lacking = reader.Lacking();
    // Replacements are counted one by one: five in the title, three in the note and one in the
    // description make 9. The list names each character once, in the order first met, which leaves
    // 7. Upper and lower case letters are different characters here.
    EXPECT_EQ(lacking.replaced, 9u);
    EXPECT_EQ(lacking.named, (std::vector<std::string>{"\u0411", "\u043E", "\u0440", "\u0449",
                                                       "\U0001F372", "\u0431", "\u2603"}));
    EXPECT_EQ(LackingCharactersText(lacking), "\u201E\u0411\u201D, \u201E\u043E\u201D, "
                                              "\u201E\u0440\u201D, \u201E\u0449\u201D, "
                                              "\u201E\U0001F372\u201D, \u201E\u0431\u201D, "
                                              "\u201E\u2603\u201D");

    TKolekcja delivered;
    DatabaseReader byTheFormat(delivered);
    byTheFormat.Read(document);
    // Without the switch the title keeps its UTF-8 bytes, and nothing is noted even though the
    // note and description lose characters.
    EXPECT_EQ(delivered.przepisy.at(0).tytul, "\u0411\u043E\u0440\u0449 \U0001F372");
    EXPECT_TRUE(byTheFormat.Lacking().empty());

    // A Windows-1250 document is taken byte for byte either way, with nothing noted.
    reader.Read("<?xml version=\"1.0\" encoding=\"windows-1250\"?>" +
                Recipes("<przepis tytul=\"\xAFur\"><opis>\xB3y\xBFka</opis></przepis>"));
    // The recipe is number 1 because a second Read adds to the same collection. The notes, in
    // contrast, belong to one document, so the nine replacements from before must be gone.
    EXPECT_EQ(k.przepisy.at(1).tytul, "\xAFur");
    EXPECT_EQ(k.przepisy.at(1).opis, std::vector<std::string>{"\xB3y\xBFka"});
    EXPECT_TRUE(reader.Lacking().empty());
}

// Titles in collection order, enough to tell which recipes were kept and whether duplicates
// survived.
std::vector<std::string> Titles(const TKolekcja& k) {
    std::vector<std::string> out;
    for (const TPrzepis& r : k.przepisy)
        out.push_back(r.tytul);
    return out;
}

TEST(DatabaseReader, MissingAndExtraEndTagsShiftThePath) {
    // Each end tag takes one step off the path whatever its name, but the root step stays. In the
    // first row the end tag of przepis closes opis, so B and C open inside A, and the end tag of
    // przepisy finally closes A. In the second row the stray tag closes A and the next one closes
    // przepisy, which leaves B outside the list. After Foo the path keeps Foo as its root, so the
    // real root lies one step too deep.
    const struct {
        const char* behaviour;
        std::string doc;
        std::vector<std::string> titles;
    } rows[] = {
        {"missing end of opis: the next recipe nests and is ignored",
         Recipes("<przepis tytul=\"A\"><opis>x</przepis><przepis tytul=\"B\"></przepis>"
                 "<przepis tytul=\"C\"></przepis>"),
         {"A"}},
        {"extra end tag closes the recipe early",
         Recipes("<przepis tytul=\"A\"></skladnik></przepis><przepis tytul=\"B\"></przepis>"),
         {"A"}},
        {"extra end tags never drop the root",
         std::string(kDecl) + "<MelvaroExpress></x></x></x><przepisy><przepis tytul=\"A\">"
                              "</przepis></przepisy></MelvaroExpress>",
         {"A"}},
        {"an element before the root keeps its name as the path",
         std::string(kDecl) + "<Foo></Foo><MelvaroExpress><przepisy><przepis tytul=\"A\">"
                              "</przepis></przepisy></MelvaroExpress>",
         {}},
        {"another root element",
         "<Inny><przepisy><przepis tytul=\"A\"></przepis></przepisy></Inny>",
         {}},
        {"recipes at another path",
         std::string(kDecl) + "<MelvaroExpress><przepis tytul=\"A\">"
                              "</przepis></MelvaroExpress>",
         {}},
        {"empty-element recipe ignored", Recipes("<przepis tytul=\"A\"/>"), {}},
        {"duplicate recipes kept",
         Recipes("<przepis tytul=\"A\"></przepis><przepis tytul=\"A\"></przepis>"),
         {"A", "A"}},
        {"end tag names are not compared",
         Recipes("<przepis tytul=\"A\"></opis><przepis tytul=\"B\"></inny>"),
         {"A", "B"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(Titles(ReadAll({row.doc}).kolekcja), row.titles);
    }
}

TEST(DatabaseReader, DeeplyNestedDocument) {
    std::string body = "<przepis tytul=\"A\"><opis>";
    // At 100000 levels, a reader that used a stack frame for each element could run out of stack.
    // The path must also come back to exactly opis, or the text shallow would be lost; the text
    // deep belongs to a nested element and is dropped.
    for (int i = 0; i < 100000; ++i)
        body += "<d>";
    body += "deep";
    for (int i = 0; i < 100000; ++i)
        body += "</d>";
    body += "shallow</opis></przepis>";
    const auto l = ReadAll({Recipes(body)});
    ASSERT_EQ(l.kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(l.kolekcja.przepisy[0].opis, std::vector<std::string>{"shallow"});
}

TEST(DatabaseReader, Utf8DocumentsConvertContentNotAttributes) {
    // The same bytes are read under five headers. The body mixes UTF-8 letters, numeric entities
    // and one Chinese character that Windows-1250 does not have.
    const std::string body =
        "<MelvaroExpress><przepisy><przepis tytul=\"\xC5\xBBur\">"
        "<skladnik nazwa=\"\xC5\x82\">\xC5\x9Bwie\xC5\xBC\x79 &#233; \xE4\xB8\xAD</skladnik>"
        "<opis>\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 &#322;</opis></przepis></przepisy>"
        "</MelvaroExpress>";
    const struct {
        const char* behaviour;
        std::string doc;
        bool converted;
    } rows[] = {
        {"declares UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, true},
        {"declares utf-8 in lower case", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body, true},
        {"declares no encoding", "<?xml version=\"1.0\"?>" + body, true},
        {"has no declaration", body, true},
        {"declares Windows-1250", std::string(kDecl) + body, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        const auto l = ReadAll({row.doc});
        const TPrzepis& r = l.kolekcja.przepisy.at(0);
        // The attributes keep their bytes under each of the headers, so these two checks stand
        // outside the branch.
        EXPECT_EQ(r.tytul, "\xC5\xBBur");
        EXPECT_EQ(r.skladniki.at(0).nazwa, "\xC5\x82");
        if (row.converted) {
            // Content is converted: the three bytes of the Chinese character turn into one
            // question mark, and &#233; becomes E9.
            EXPECT_EQ(r.skladniki.at(0).uwagi, "\x9C"
                                               "wie\xBF"
                                               "y \xE9 ?");
            EXPECT_EQ(r.opis.at(0), "\xAF\xF3\xB3\xE6 \xB3");
        } else {
            // Declared as Windows-1250, the bytes pass through untouched although they are UTF-8.
            // The entities are still turned into code page bytes, since that step does not depend
            // on the declaration.
            EXPECT_EQ(r.skladniki.at(0).uwagi, "\xC5\x9Bwie\xC5\xBCy \xE9 \xE4\xB8\xAD");
            EXPECT_EQ(r.opis.at(0), "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xB3");
        }
    }
}

TEST(DatabaseReader, ProgressNeverExceedsTheCounter) {
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body += "<przepis><opis>x</opis></przepis>";
    TKolekcja k;
    DatabaseReader reader(k);
    // Starts below zero so that a first progress value of 0 is accepted.
    int32_t last = -1;
    bool ordered = true;
    const std::function<void(int32_t)> progress = [&](int32_t c) {
        // Collects the verdict in one flag, so a bad sequence gives one failure and not thousands.
        ordered = ordered && c >= last && c <= 20000;
        last = c;
    };
    EXPECT_EQ(reader.Read(Recipes(body), progress), 20000);
    EXPECT_TRUE(ordered);
}

// Everything the reader filled, as one text, to compare two readings.
std::string Dump(const TKolekcja& k) {
    std::string out;
    // Each record begins with its own letter and ends with a line break, so an entry that moved
    // from one list to another changes the text as well.
    for (const TSlwJednostka& e : k.slwJednostki.entries())
        out += "J " + e.nazwa + "|" + e.m_lp + "|" + e.m_lm + "|" + e.d_lm + "|" + e.d_lp + "\n";
    for (const TSlwSkladnik& e : k.slwSkladniki.entries())
        out += "S " + e.nazwa + "|" + e.m_lp + "|" + e.m_lm + "|" + e.d_lm + "|" + e.d_lp + "\n";
    for (const TPrzepis& r : k.przepisy) {
        // std::to_string writes doubles with six decimals, so czas and data are compared to that
        // precision. Quantities appear as raw numerator and denominator, which keeps 2/4 apart
        // from 1/2.
        out += "P " + r.tytul + "|" + r.autor + "|" + r.tervina + "|" + r.ocena + "|" + r.zdjecie +
               "|" + std::to_string(r.kalorie) + "|" + std::to_string(r.czas) + "|" +
               std::to_string(r.data) + "|" + std::to_string(r.ulubione) + "|" +
               std::to_string(r.porcje.Licznik) + "/" + std::to_string(r.porcje.Mianownik) + "\n";
        for (const TSkladnik& s : r.skladniki)
            out += " s " + s.nazwa + "|" + s.jednostka + "|" + std::to_string(s.ilosc.Licznik) +
                   "/" + std::to_string(s.ilosc.Mianownik) + "|" + s.uwagi + "\n";
        for (const TKategoria& c : r.kategorie)
            out += " k " + c.nazwa + "\n";
        for (const std::string& o : r.opis)
            out += " o " + o + "\n";
    }
    return out;
}

TEST(DatabaseReader, ReadingInPartsGivesTheSameCollection) {
    // The documents hold what a cut between two parts could break: a comment, a CDATA section,
    // entities, a line break, an attribute in single quotes, multi-byte letters and a byte order
    // mark. The last three, empty or ending inside a tag, check that input stopping early is
    // handled alike both ways.
    const std::string docs[] = {
        std::string(kDecl) +
            "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"kg\" m.lp=\"kg\"/>"
            "</jednostki><skladniki><skladnik nazwa=\"m\xB9ka\" d.lp=\"m\xB9ki\"/></skladniki>"
            "</slowniki><przepisy><przepis tytul=\"A &amp; B\" porcje=\"4\" czas=\"0:30\">"
            "<!-- a comment --><skladnik nazwa=\"m\xB9ka\" ilosc=\"1 1/2\" jednostka=\"kg\">"
            "  drobno\r\n mielona </skladnik><kategoria nazwa=\"Ciasta\"/><opis>Raz<br/>dwa "
            "&#322; <![CDATA[x]]> trzy</opis></przepis><przepis tytul='C'><opis>x</przepis>"
            "</przepisy></MelvaroExpress>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><przepisy><przepis "
        "tytul=\"\xC5\xBBur\"><opis>\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 &#233;</opis></przepis>"
        "</przepisy></MelvaroExpress>",
        "\xEF\xBB\xBF<MelvaroExpress><przepisy><przepis><opis>\xC5\x82</opis></przepis>"
        "</przepisy></MelvaroExpress>",
        "",
        "<",
        "<?xml",
    };
    for (const std::string& doc : docs) {
        TKolekcja whole;
        const int32_t wholeCounter = DatabaseReader(whole).Read(doc);
        // With parts of one byte every position becomes a boundary; 4096 is longer than these
        // documents, so there everything arrives in one call.
        for (size_t part : {1, 2, 3, 5, 8, 64, 4096}) {
            SCOPED_TRACE(doc.substr(0, 40) + " in parts of " + std::to_string(part));
            TKolekcja parts;
            size_t pos = 0;
            const DatabaseReader::Source source = [&](char* into, size_t size) {
                // Gives at most one part and no more than is left. At the end of the document this
                // is 0, which tells the reader that the input is over.
                const size_t n = std::min({size, part, doc.size() - pos});
                std::copy_n(doc.data() + pos, n, into);
                pos += n;
                return n;
            };
            EXPECT_EQ(DatabaseReader(parts).ReadParts(source, {}, part), wholeCounter);
            EXPECT_EQ(Dump(parts), Dump(whole));
        }
    }
}

TEST(TryParseKalorie, StrictWholeNumbers) {
    // Starts at 7 so that the check after the refused values can show that a failed parse leaves
    // the target alone.
    int32_t v = 7;
    EXPECT_FALSE(TryParseKalorie("", v));
    EXPECT_FALSE(TryParseKalorie(" 1", v));
    EXPECT_FALSE(TryParseKalorie("1.5", v));
    EXPECT_FALSE(TryParseKalorie("+-1", v));
    EXPECT_FALSE(TryParseKalorie("99999999999999999999", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(TryParseKalorie("2147483647", v));
    EXPECT_EQ(v, INT32_MAX);
    // Leading zeros are accepted. The target holds INT32_MAX at this point, so the 7 that follows
    // is a newly read value and not the one set at the top.
    EXPECT_TRUE(TryParseKalorie("007", v));
    EXPECT_EQ(v, 7);
}

} // namespace
} // namespace solvarin
