// The writer: what it writes reads back as the same records, or it refuses and says which field.

#include "core/database/database_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/text/text_file.h"
#include "same_records.h"

namespace solvarin {
namespace {

using testing_support::SameEntry;
using testing_support::SameRecipe;

// Goes through the real reader, so a mistake shared by expected text and writer cannot hide. The
// reader's counter is ignored; callers compare records.
TKolekcja ReadBack(const std::string& bytes) {
    TKolekcja k;
    DatabaseReader reader(k);
    reader.Read(bytes);
    return k;
}

TEST(WriteDatabase, EveryDeliveredRecipeReadsBackTheSame) {
    TKolekcja delivered;
    LoadProgramFolder(std::filesystem::path(SOLVARIN_SOURCE_DIR), delivered);
    // The loader treats missing files as empty, so with a wrong source folder both sides would be
    // empty and the comparison would pass. This check stops that.
    ASSERT_GT(delivered.przepisy.size(), 100u);
    // The records of the four files go into one document, so the reader's rule that the first
    // dictionary entry wins must not drop anything here; the size checks below would show it.
    const DatabaseContent content{delivered.slwJednostki.entries(),
                                  delivered.slwSkladniki.entries(), delivered.przepisy};
    const TKolekcja back = ReadBack(WriteDatabase(content));
    ASSERT_EQ(back.przepisy.size(), delivered.przepisy.size());
    for (size_t i = 0; i < back.przepisy.size(); ++i)
        EXPECT_TRUE(SameRecipe(back.przepisy[i], delivered.przepisy[i]));
    ASSERT_EQ(back.slwJednostki.size(), delivered.slwJednostki.size());
    for (size_t i = 0; i < back.slwJednostki.size(); ++i)
        EXPECT_TRUE(SameEntry(back.slwJednostki.entries()[i], delivered.slwJednostki.entries()[i]));
    ASSERT_EQ(back.slwSkladniki.size(), delivered.slwSkladniki.size());
    for (size_t i = 0; i < back.slwSkladniki.size(); ++i)
        EXPECT_TRUE(SameEntry(back.slwSkladniki.entries()[i], delivered.slwSkladniki.entries()[i]));
}

// The collection builder's layout is the model: a delivered file read alone and written again
// gives its own bytes.
TEST(WriteDatabase, ADeliveredFileIsWrittenInItsOwnLayout) {
    for (const char* name : kDatabaseFiles) {
        const std::filesystem::path file =
            std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / name;
        // A new collection for each file, so the content written is that file's alone.
        TKolekcja k;
        LoadDatabase(file, k);
        const DatabaseContent content{k.slwJednostki.entries(), k.slwSkladniki.entries(),
                                      k.przepisy};
        EXPECT_EQ(WriteDatabase(content), ReadFileBytes(file)) << name;
    }
}

TEST(QuantityText, ReadsBackAsTheSameFields) {
    for (const char* text :
         {"", "250", "1/2", "2 1/4", "1 1/2", "0,5", "0,125", "1,25", "2/4", "6/3", "3 3/4", "7/1",
          "0/5", "1,00001", "2147483647/3", "2147483647 1/2", "100000", "1 0/2"}) {
        // Compares the parsed fields and not the numeric value: 2/4 must not come back as 1/2,
        // although the two are equal. The large values are here because scaling by 100000 or
        // folding in the whole part takes them past 32 bits; whatever fields ParseIlosc gives, the
        // written text must lead to the same ones.
        const TIlosc q = ParseIlosc(text);
        EXPECT_EQ(ParseIlosc(QuantityText(q)), q)
            << "\"" << text << "\" written as \"" << QuantityText(q) << "\"";
    }
    // Round trips alone would allow clumsy spellings, so these fix the text itself: 3/2 is written
    // as a mixed number and 400000/100000 as a plain 4.
    EXPECT_EQ(QuantityText(ParseIlosc("1 1/2")), "1 1/2");
    EXPECT_EQ(QuantityText(ParseIlosc("0,5")), "0,5");
    EXPECT_EQ(QuantityText(ParseIlosc("2/4")), "2/4");
    EXPECT_EQ(QuantityText(ParseIlosc("4")), "4");
    EXPECT_EQ(QuantityText(ParseIlosc("")), "");
}

TEST(CzasText, ReadsBackAsTheSameTime) {
    for (const char* text : {"0:45", "1:30", "23:59", "0:00:01", "12:05:30", "2:00"}) {
        TDateTime czas = 0;
        ASSERT_TRUE(TryParseTime(text, czas)) << text;
        // A time of day is not negative, so -1 cannot be mistaken for a result that was read.
        TDateTime back = -1;
        ASSERT_TRUE(TryParseTime(CzasText(czas), back) || czas == 0) << text;
        if (czas != 0) {
            // Exact equality of doubles is intended: the written text must lead the parser to the
            // same fraction of a day, seconds included.
            EXPECT_EQ(back, czas) << text << " written as " << CzasText(czas);
        }
    }
    EXPECT_EQ(CzasText(0), "");
}

// One hostile value in one field of a recipe that sits between two plain ones.
struct HostileCase {
    std::string value;
    bool storable; // in an attribute field; text fields fold white space before writing
};

// Fields 0 to 5 are written as attributes, 6 and 7 as element text, and the tests rely on that
// split. The recipe must already have a category, an ingredient and a description piece, as one
// from Plain has. Other numbers change nothing.
void SetField(TPrzepis& r, int field, const std::string& v) {
    switch (field) {
    case 0:
        r.tytul = v;
        break;
    case 1:
        r.autor = v;
        break;
    case 2:
        r.tervina = v;
        break;
    case 3:
        r.kategorie[0].nazwa = v;
        break;
    case 4:
        r.skladniki[0].nazwa = v;
        break;
    case 5:
        r.skladniki[0].jednostka = v;
        break;
    case 6:
        r.skladniki[0].uwagi = v;
        break;
    case 7:
        r.opis[0] = v;
        break;
    }
}

// A recipe with each part present and only values that can be stored, so a refusal in a test comes
// from the value put in afterwards.
TPrzepis Plain(const std::string& tytul) {
    TPrzepis r;
    r.tytul = tytul;
    r.porcje = ParseIlosc("4");
    r.kategorie.push_back({"Zupy"});
    TSkladnik s;
    s.nazwa = "woda";
    s.ilosc = ParseIlosc("1 1/2");
    s.jednostka = "l";
    s.uwagi = "zimna";
    r.skladniki.push_back(s);
    r.opis = {"Zagotuj.", "Podawaj."};
    return r;
}

TEST(WriteDatabase, HostileContentSurvivesOrIsRefusedNamingTheField) {
    // The reader leaves attribute entities undecoded, so a quote inside an attribute cannot be
    // escaped; the writer can only delimit with the other kind, and a value holding both kinds is
    // refused. Markup characters may stay as they are there. In element text the same entities are
    // decoded, so &#60;&lt; has to be escaped to come back unchanged.
    const HostileCase cases[] = {
        {"a \"cytat\" b", true},
        {"to 'apostrof'", true},
        {"oba \" i '", false},
        {"R&D &amp; co", true},
        {"a < b > c", true},
        {"koniec ]]> sekcji", true},
        {"$$: 2 jajka $$", true},
        {"wiersz\r\ndrugi", false},
        {std::string("a\0b", 3), false},
        {"</przepis><przepis tytul=\"x\">", true},
        {"&#60;&lt;", true},
        {"tab\tulator", false},
    };
    for (int field = 0; field < 8; ++field) {
        const bool text = field >= 6;
        for (const HostileCase& c : cases) {
            const std::string& value = c.value;
            TPrzepis hostile = Plain("środek");
            SetField(hostile, field, value);
            const DatabaseContent content{{}, {}, {Plain("przed"), hostile, Plain("po")}};
            const bool foldable = FoldWhiteSpace(value) == value;
            const bool hasNul = value.find('\0') != std::string::npos;
            // Text fields follow another rule than attributes: both kinds of quote are fine, but
            // the reader folds white space, so a value that folding would change, such as one with
            // a tab, has to be refused.
            const bool expectStored = text ? foldable && !hasNul : c.storable;
            std::string bytes;
            try {
                bytes = WriteDatabase(content);
            } catch (const UnstorableError& e) {
                EXPECT_FALSE(expectStored) << "field " << field << " refused \"" << value << "\"";
                // The message must contain the field's name, so that a user can find the value to
                // change.
                EXPECT_NE(std::string(e.what()).find(e.problem().field), std::string::npos)
                    << e.what() << " / " << e.problem().field;
                EXPECT_FALSE(e.problem().reason.empty());
                continue;
            }
            EXPECT_TRUE(expectStored) << "field " << field << " wrote \"" << value << "\"";
            const TKolekcja back = ReadBack(bytes);
            // The value holding an end tag and a new start tag would give four recipes if it were
            // written as markup. The plain neighbours are compared as well, to show that the
            // damage does not reach them.
            ASSERT_EQ(back.przepisy.size(), 3u) << "field " << field << " value " << value;
            EXPECT_TRUE(SameRecipe(back.przepisy[0], Plain("przed")));
            EXPECT_TRUE(SameRecipe(back.przepisy[1], hostile)) << "value " << value;
            EXPECT_TRUE(SameRecipe(back.przepisy[2], Plain("po")));
        }
    }
}

TEST(WriteDatabase, NulIsRefusedInEveryField) {
    const std::string nul("a\0b", 3);
    // The length is given because a string built from the bare literal would end at the NUL.
    for (int field = 0; field < 8; ++field) {
        TPrzepis r = Plain("t");
        SetField(r, field, nul);
        EXPECT_THROW(WriteDatabase({{}, {}, {r}}), UnstorableError) << field;
    }
    TSlwJednostka unit{"szt.", "sztuka", nul, "sztuk", "sztuki"};
    EXPECT_THROW(WriteDatabase({{unit}, {}, {}}), UnstorableError);
}

TEST(WriteDatabase, EmptyOrUnfoldedDescriptionPiecesAreRefused) {
    for (const char* piece : {"", " lead", "trail ", "two  spaces", "line\nbreak"}) {
        // Reading trims and folds each piece and makes none from empty text, so these would come
        // back changed or not at all. Refusing them keeps the round trip exact.
        TPrzepis r = Plain("t");
        r.opis[1] = piece;
        EXPECT_THROW(WriteDatabase({{}, {}, {r}}), UnstorableError) << "\"" << piece << "\"";
    }
}

TEST(WriteDatabase, DictionaryValuesWithQuotesReadBack) {
    // One entry holds both kinds of quote, but in different values, so the delimiter has to be
    // chosen for each attribute separately.
    const TSlwSkladnik entry{"ser \"feta\"", "ser 'feta'", "sery", "serów", "sera"};
    const TKolekcja back = ReadBack(WriteDatabase({{}, {entry}, {}}));
    ASSERT_EQ(back.slwSkladniki.size(), 1u);
    EXPECT_TRUE(SameEntry(back.slwSkladniki.entries()[0], entry));
}

TEST(FoldWhiteSpace, TrimsAndFoldsAsTheReaderDoes) {
    EXPECT_EQ(FoldWhiteSpace("  a \t\r\n b  "), "a b");
    EXPECT_EQ(FoldWhiteSpace(""), "");
    // White space alone folds to nothing, not to a single space.
    EXPECT_EQ(FoldWhiteSpace(" \n "), "");
}

} // namespace
} // namespace solvarin
