// The delivered collection (data/db1.xml ... data/db4.xml of the source tree): every recipe
// reads completely and renders at its own portions and at two others with the word forms
// that the dictionaries supply; counted and bulk entries carry the forms that read right
// after any number, from 1 to 24 portions; every description is long enough to cook from.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/database/collection_check.h"
#include "core/database/database_loader.h"
#include "core/model/collection.h"
#include "core/quantity/quantity.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

// The table rows of a rendered "{skladniki}": each row's cells, in order.
std::vector<std::vector<std::string>> TableRows(const std::string& page) {
    // Only bare tags match, so a row or cell with attributes is passed over.
    // "<tr><td>2</td><td>szt.</td></tr>" gives one row with the cells "2" and "szt."; a row
    // without its closing tag ends the scan.
    std::vector<std::vector<std::string>> rows;
    std::size_t pos = 0;
    while ((pos = page.find("<tr>", pos)) != std::string::npos) {
        std::size_t end = page.find("</tr>", pos);
        if (end == std::string::npos)
            break;
        std::string row = page.substr(pos + 4, end - pos - 4);
        std::vector<std::string> cells;
        std::size_t c = 0;
        while ((c = row.find("<td>", c)) != std::string::npos) {
            std::size_t ce = row.find("</td>", c);
            // The 4 skips "<td>" and the 5 below skips "</td>", so the next search starts after
            // this cell. An empty cell is kept as an empty string, which keeps the column numbers
            // right for the callers.
            cells.push_back(row.substr(c + 4, ce - c - 4));
            c = ce + 5;
        }
        rows.push_back(cells);
        pos = end + 5;
    }
    return rows;
}

// The tests share one collection, set once before the first of them runs. The pointer is not const
// because the rendering tests change the chosen portions of its recipes; they set each recipe back
// to its own portions afterwards so that later tests find it unchanged.
class DeliveredCollection : public testing::Test {
protected:
    static void SetUpTestSuite() { kolekcja_ = &test::DeliveredCollection(); }
    static std::string Name(const TPrzepis& r) { return Cp1250ToUtf8(r.tytul); }
    static TKolekcja* kolekcja_;
};
TKolekcja* DeliveredCollection::kolekcja_ = nullptr;

TEST_F(DeliveredCollection, HoldsEnoughDistinctRecipesAndCategories) {
    const auto& przepisy = kolekcja_->przepisy;
    EXPECT_GE(przepisy.size(), 200u);
    std::set<std::string> titles, categories;
    for (const TPrzepis& r : przepisy) {
        // The insertion reports false for a title already present, and uppercasing first makes
        // titles that differ only in case count as the same. Categories are folded likewise, so
        // two spellings of one do not help to reach the minimum.
        EXPECT_TRUE(titles.insert(AsciiUpper(r.tytul)).second) << "title twice: " << Name(r);
        for (const TKategoria& k : r.kategorie)
            categories.insert(AsciiUpper(k.nazwa));
    }
    EXPECT_GE(categories.size(), 15u);
    EXPECT_GT(kolekcja_->slwJednostki.size(), 0u);
    EXPECT_GT(kolekcja_->slwSkladniki.size(), 0u);
}

// The portions must be above zero because the rendering tests take them as the recipe's own count
// and scale from it.
TEST_F(DeliveredCollection, EveryRecipeReadsEveryField) {
    for (const TPrzepis& r : kolekcja_->przepisy) {
        SCOPED_TRACE(Name(r));
        EXPECT_FALSE(r.tytul.empty());
        EXPECT_FALSE(r.autor.empty());
        EXPECT_FALSE(r.tervina.empty());
        EXPECT_FALSE(r.ocena.empty());
        EXPECT_GT(r.kalorie, 0);
        EXPECT_GT(r.data, 0.0);
        EXPECT_GT(r.czas, 0.0);
        EXPECT_GT(r.porcje.ToFloat(), 0.0);
        EXPECT_GE(r.kategorie.size(), 1u);
        EXPECT_LE(r.kategorie.size(), 3u);
        EXPECT_GE(r.opis.size(), 2u) << "the description should come in several pieces";
    }
}

// A missing form would show as a blank word only at the quantities that call for it, so the
// entries are checked directly, whether or not a recipe uses them.
TEST_F(DeliveredCollection, DictionaryEntriesHaveAllFourForms) {
    for (const auto& e : kolekcja_->slwJednostki.entries()) {
        EXPECT_FALSE(e.m_lp.empty() || e.m_lm.empty() || e.d_lm.empty() || e.d_lp.empty())
            << "unit " << Cp1250ToUtf8(e.nazwa);
    }
    for (const auto& e : kolekcja_->slwSkladniki.entries()) {
        EXPECT_FALSE(e.m_lp.empty() || e.m_lm.empty() || e.d_lm.empty() || e.d_lp.empty())
            << "ingredient " << Cp1250ToUtf8(e.nazwa);
    }
}

TEST_F(DeliveredCollection, EveryRecipeRendersWithDictionaryWordsAtThreePortions) {
    int rendered = 0;
    for (TPrzepis& r : kolekcja_->przepisy) {
        const long long own = static_cast<long long>(r.porcje.ToFloat());
        // Gives three different targets: a recipe for 4 is rendered at 4, 1 and 7, and one for 1
        // at 1, 2 and 4.
        const std::vector<long long> targets = {own, own == 1 ? 2 : 1, own + 3};
        for (long long target : targets) {
            SCOPED_TRACE(Name(r) + " at " + std::to_string(target) + " portions");
            ApplyChosenPortions(r, target);
            const RenderedPage page = RenderRecipePage("{skladniki}", r, *kolekcja_);
            const auto rows = TableRows(page.text);
            ++rendered;
            if (r.skladniki.empty()) {
                // Ingredients carried in the description: one non-empty cell per item.
                ASSERT_FALSE(rows.empty());
                for (const auto& row : rows) {
                    ASSERT_EQ(row.size(), 1u);
                    EXPECT_FALSE(row[0].empty()) << "empty item in the $$ block";
                }
                EXPECT_FALSE(page.portionsEnabled);
                continue;
            }
            EXPECT_TRUE(page.portionsEnabled);
            // Rows and ingredient lines are paired by index below, so the counts must agree before
            // any row is read.
            ASSERT_EQ(rows.size(), r.skladniki.size());
            const TIlosc factor = ScalingFactor(r);
            for (std::size_t i = 0; i < r.skladniki.size(); ++i) {
                const TSkladnik& line = r.skladniki[i];
                const std::string what = Cp1250ToUtf8(line.nazwa);
                // Scales a copy, leaving the recipe's own amount as it was. With 2 eggs for 4
                // portions and a target of 1, the first cell must hold the text for 1/2.
                TIlosc q = line.ilosc;
                q.Multiply(factor);
                ASSERT_GE(rows[i].size(), 3u) << what;
                EXPECT_EQ(rows[i][0], TIlosc(q).ToText()) << what;
                // A line without a unit must have no quantity either, as with salt to taste. There
                // are no unit or word forms to check for it, so the rest is skipped.
                if (line.jednostka.empty()) {
                    EXPECT_TRUE(rows[i][0].empty()) << what << ": a quantity without a unit";
                    continue;
                }
                EXPECT_NE(q.ToFloat(), 0.0) << what << ": a unit without a quantity";
                // Both names are looked up exactly, so a difference in case or spelling between
                // recipe and dictionary fails here.
                EXPECT_NE(kolekcja_->slwJednostki.FindExact(line.jednostka), nullptr)
                    << "unit not in the dictionary: " << Cp1250ToUtf8(line.jednostka);
                EXPECT_NE(kolekcja_->slwSkladniki.FindExact(line.nazwa), nullptr)
                    << "ingredient not in the dictionary: " << what;
                EXPECT_FALSE(UnitWord(q, &line, *kolekcja_).empty()) << what;
                EXPECT_FALSE(IngredientWord(q, line, *kolekcja_).empty()) << what;
                EXPECT_FALSE(rows[i][1].empty()) << what << ": empty unit word";
                EXPECT_FALSE(rows[i][2].empty()) << what << ": empty ingredient word";
            }
        }
        // Puts the recipe back to its own portions, since the collection is shared with the other
        // tests.
        ApplyChosenPortions(r, own);
    }
    // The least number of recipes, 200, times three targets; it also catches a loop that ran over
    // too little.
    EXPECT_GE(rendered, 600);
}

// Entries whose genitive singular and plural are one word in Polish, so that one entry
// serves both counted and by weight; and the indeclinable ones.
const std::set<std::string> kCoincidingGenitives = {
    "marchew", "cukinia", "pomarańcza", "tortilla", "pierś z kurczaka", "gęś",
};
// Their four forms are one word, so the counted-entry test requires equality here where it
// otherwise requires difference.
const std::set<std::string> kIndeclinable = {"awokado", "mango"};

// Units a cook counts these by; "szt." reads wrong for them.
const std::map<std::string, std::string> kOwnUnit = {
    {"liść laurowy", "liść"},    {"ziele angielskie", "ziarno"},     {"jałowiec", "ziarno"},
    {"seler naciowy", "łodyga"}, {"kwiaty czarnego bzu", "baldach"},
};

// Every unit each ingredient name is used with, across the collection.
std::map<std::string, std::set<std::string>> UnitsByIngredient(const TKolekcja& k) {
    // Keys and units are UTF-8, to match the literals in the sets above. Lines without a unit are
    // left out, so an ingredient used only that way has no key.
    std::map<std::string, std::set<std::string>> used;
    for (const TPrzepis& r : k.przepisy)
        for (const TSkladnik& line : r.skladniki)
            if (!line.jednostka.empty())
                used[Cp1250ToUtf8(line.nazwa)].insert(Cp1250ToUtf8(line.jednostka));
    return used;
}

// For cytryna the forms are cytryna, cytryny, cytryn, cytryny. Neighbouring forms are compared,
// but nominative plural and genitive singular are not, because they may rightly be the same word.
TEST_F(DeliveredCollection, CountedEntriesCarryTheirTrueFourForms) {
    for (const auto& [name, units] : UnitsByIngredient(*kolekcja_)) {
        if (units.count("szt.") == 0)
            continue;
        SCOPED_TRACE(name);
        const TSlwSkladnik* e = kolekcja_->slwSkladniki.FindExact(Utf8ToCp1250(name));
        ASSERT_NE(e, nullptr);
        if (kIndeclinable.count(name)) {
            EXPECT_TRUE(e->m_lp == e->m_lm && e->m_lm == e->d_lm && e->d_lm == e->d_lp);
            continue;
        }
        EXPECT_NE(e->m_lp, e->m_lm) << "nominative plural missing";
        if (kCoincidingGenitives.count(name) == 0) {
            EXPECT_NE(e->m_lm, e->d_lm) << "genitive plural missing (4 szt. cytryny)";
            EXPECT_NE(e->d_lm, e->d_lp) << "genitive singular and plural the same word";
            // A counted entry needs two different genitives and a weighed one needs them equal, so
            // one entry cannot serve both uses unless its genitives coincide.
            EXPECT_EQ(units.size(), 1u) << "counted by szt. and measured by another unit: "
                                           "two entries";
        }
    }
}

TEST_F(DeliveredCollection, BulkEntriesHaveOneGenitiveForAnyNumber) {
    for (const auto& [name, units] : UnitsByIngredient(*kolekcja_)) {
        // Skips only names counted solely by szt. A name used with szt. and another unit is
        // checked here as well as in the counted test.
        if (units.size() == 1 && units.count("szt."))
            continue;
        const TSlwSkladnik* e = kolekcja_->slwSkladniki.FindExact(Utf8ToCp1250(name));
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->d_lm, e->d_lp)
            << name << " is measured by a unit: 1 kg and 2 kg take the same genitive";
    }
}

TEST_F(DeliveredCollection, ItemsWithAUnitOfTheirOwnAreNotCountedBySzt) {
    for (const TPrzepis& r : kolekcja_->przepisy) {
        for (const TSkladnik& line : r.skladniki) {
            const auto own = kOwnUnit.find(Cp1250ToUtf8(line.nazwa));
            if (own != kOwnUnit.end()) {
                EXPECT_EQ(Cp1250ToUtf8(line.jednostka), own->second) << Name(r);
            }
        }
    }
}

// The lines the review found wrong, with the delivered dictionary.
TEST_F(DeliveredCollection, ReviewedCountedLinesRead) {
    struct Case {
        const char* ilosc;
        const char* jednostka;
        const char* nazwa;
        const char* expected;
    };
    // After szt. the word is in the genitive: singular for 1 (cytryny), plural for 4 (cytryn). By
    // weight the plural stays even for 1 kg. The entry goździki is named in the plural yet must
    // give goździka for one.
    const Case cases[] = {
        {"4", "szt.", "cytryna", "cytryn"},
        {"1", "szt.", "cytryna", "cytryny"},
        {"2", "szt.", "bakłażan", "bakłażanów"},
        {"2", "szt.", "kurczak", "kurczaków"},
        {"1", "szt.", "goździki", "goździka"},
        {"1", "szt.", "jabłko", "jabłka"},
        {"3", "szt.", "jajko", "jajek"},
        {"1", "kg", "ziemniaki", "ziemniaków"},
        {"3", "liść", "liść laurowy", "lauru"},
        {"5", "ziarno", "ziele angielskie", "ziela angielskiego"},
    };
    for (const Case& c : cases) {
        TSkladnik line;
        line.nazwa = Utf8ToCp1250(c.nazwa);
        line.jednostka = Utf8ToCp1250(c.jednostka);
        line.ilosc = ParseIlosc(c.ilosc);
        EXPECT_EQ(Cp1250ToUtf8(IngredientWord(line.ilosc, line, *kolekcja_)), c.expected)
            << c.ilosc << " " << c.jednostka << " " << c.nazwa;
    }
}

TEST_F(DeliveredCollection, EveryLineHasItsWordsFromOneToTwentyFourPortions) {
    for (TPrzepis& r : kolekcja_->przepisy) {
        if (r.skladniki.empty())
            continue;
        const long long own = static_cast<long long>(r.porcje.ToFloat());
        // Goes through every target, because the word form depends on the scaled quantity: 2 eggs
        // for 4 portions become 1/2, 1 and 1 1/2 at targets 1, 2 and 3, and each must find its
        // words.
        for (long long target = 1; target <= 24; ++target) {
            ApplyChosenPortions(r, target);
            const auto rows = TableRows(RenderRecipePage("{skladniki}", r, *kolekcja_).text);
            ASSERT_EQ(rows.size(), r.skladniki.size()) << Name(r);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (r.skladniki[i].jednostka.empty())
                    continue;
                ASSERT_GE(rows[i].size(), 3u);
                EXPECT_FALSE(rows[i][0].empty() || rows[i][1].empty() || rows[i][2].empty())
                    << Name(r) << " at " << target << ": " << Cp1250ToUtf8(r.skladniki[i].nazwa);
            }
        }
        ApplyChosenPortions(r, own);
    }
}

// Compares the title exactly and returns the first match, or null when there is none. The pointer
// refers into the collection and is valid only while its recipe list is not changed.
const TPrzepis* Titled(const TKolekcja& k, const char* utf8) {
    for (const TPrzepis& r : k.przepisy) {
        if (r.tytul == Utf8ToCp1250(utf8))
            return &r;
    }
    return nullptr;
}

// What a recipe's description uses is on its list, in the measure the text names.
TEST_F(DeliveredCollection, ReviewedRecipesListWhatTheirTextUses) {
    // A count of 0 means the line must be absent: kogel-mogel lists yolks, not whole eggs. The
    // same name in two units is two lines, so the icing sugar of the szarlotka has a case for
    // each.
    const struct {
        const char* title;
        const char* name;
        const char* unit;
        int lines; // how many lines of that name and unit
    } cases[] = {
        {"Kogel-mogel", "żółtko", "szt.", 1},
        {"Kogel-mogel", "jajko", "szt.", 0},
        {"Szarlotka na kruchym cieście", "cukier puder", "szklanka", 1},
        {"Szarlotka na kruchym cieście", "cukier puder", "łyżka", 1},
        {"Makowiec zawijany", "woda", "l", 1},
        {"Szczupak po polsku", "woda", "l", 1},
        {"Sernik krakowski", "sól", "szczypta", 1},
        {"Sernik krakowski", "sól", "łyżeczka", 0},
    };
    for (const auto& c : cases) {
        const TPrzepis* r = Titled(*kolekcja_, c.title);
        ASSERT_NE(r, nullptr) << c.title;
        int found = 0;
        for (const TSkladnik& line : r->skladniki)
            found += line.nazwa == Utf8ToCp1250(c.name) && line.jednostka == Utf8ToCp1250(c.unit);
        EXPECT_EQ(found, c.lines) << c.title << ": " << c.unit << " " << c.name;
    }
    const TPrzepis* japonski = Titled(*kolekcja_, "Makowiec japoński");
    ASSERT_NE(japonski, nullptr);
    std::string text;
    // The pieces are joined with nothing between them, so the phrase is found even where it runs
    // across two pieces.
    for (const std::string& piece : japonski->opis)
        text += piece;
    EXPECT_NE(Cp1250ToUtf8(text).find("rozdziel na żółtka i białka"), std::string::npos);
}

// The calories count what is eaten: strained-out beets and unused whites are not.
TEST_F(DeliveredCollection, ReviewedCaloriesCountWhatIsEaten) {
    // Both bounds are inclusive and leave room for small corrections to a recipe's amounts.
    const struct {
        const char* title;
        int least, most;
    } cases[] = {{"Kogel-mogel", 130, 170}, {"Barszcz czerwony wigilijny", 30, 70}};
    for (const auto& c : cases) {
        const TPrzepis* r = Titled(*kolekcja_, c.title);
        ASSERT_NE(r, nullptr) << c.title;
        EXPECT_GE(r->kalorie, c.least) << c.title;
        EXPECT_LE(r->kalorie, c.most) << c.title;
    }
}

// The search lists each dictionary entry as an ingredient: potatoes and beets are one each,
// weighed, with every recipe pointing at it.
TEST_F(DeliveredCollection, PotatoesAndBeetsAreOneIngredientEach) {
    // The dropped names are searched without regard to case, so no variant spelling in capitals
    // slips through, while the kept names must match exactly.
    for (const char* gone : {"ziemniak", "burak"})
        EXPECT_EQ(kolekcja_->slwSkladniki.FindNoCase(Utf8ToCp1250(gone)), nullptr) << gone;
    for (const char* kept : {"ziemniaki", "buraki"})
        EXPECT_NE(kolekcja_->slwSkladniki.FindExact(Utf8ToCp1250(kept)), nullptr) << kept;
}

// The maintainers' check finds nothing in what is delivered: its rules keep the collection clean.
TEST(DeliveredFolder, CheckFindsNothing) {
    // Uses a collection of its own, so the check does not touch the shared one. Each finding is
    // reported as a separate failure, which lists all of them in one run.
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(SOLVARIN_SOURCE_DIR, k);
    for (const CheckFinding& f : report.findings)
        ADD_FAILURE() << f.file << " " << Cp1250ToUtf8(f.recipe) << ": " << Cp1250ToUtf8(f.what);
}

TEST_F(DeliveredCollection, EveryDescriptionHasAtLeastFortyWords) {
    for (const TPrzepis& r : kolekcja_->przepisy) {
        std::string text;
        // The added space keeps the last word of one piece and the first of the next from being
        // counted as one.
        for (const std::string& piece : r.opis)
            text += piece + " ";
        // The ingredients of a $$ block are not description.
        const std::size_t start = text.find("$$:");
        if (start != std::string::npos) {
            const std::size_t end = text.find("$$", start + 3);
            // The search for the closing mark starts after the three characters of the opening
            // one, which would otherwise match itself. In "Miks $$: mak $$ piecz" start is 5 and
            // end is 13, so 13 + 2 - 5 = 10 characters go and two words remain. Without a closing
            // mark everything from the opening on is removed.
            text.erase(start, end == std::string::npos ? std::string::npos : end + 2 - start);
        }
        std::istringstream words(text);
        int count = 0;
        // Words are whatever stands between white space, so numbers count too.
        for (std::string w; words >> w;)
            ++count;
        EXPECT_GE(count, 40) << Name(r);
    }
}

} // namespace
} // namespace solvarin
