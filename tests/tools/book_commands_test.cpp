// book-export, book-check, book-plan, book-calendar and --book: a shared book folder from the
// command line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/text/text.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::Db;
using test::Result;
using test::TempFolder;

// The source folder is set by the build; its data folder supplies the delivered files.
const fs::path kSource(SOLVARIN_SOURCE_DIR);
// Plain ASCII, so the title has the same bytes in UTF-8 and in the Windows-1250 page. It is also
// the recipe's folder name in the book.
const std::string kTitle = "Pigwowiec w miodzie";

// Quotes a path for the command line, so spaces do not split it. The path must hold no apostrophe,
// which would end the quoting early.
std::string Q(const fs::path& p) {
    return "'" + p.string() + "'";
}

// A program folder with the delivered files and, when `own`, an own recipe that uses a word the
// delivered dictionaries lack.
class Machine {
public:
    explicit Machine(bool own) {
        // copy_file creates no folders, so this relies on TempFolder having made "data" already.
        for (const auto& f : fs::directory_iterator(kSource / "data"))
            if (f.is_regular_file())
                fs::copy_file(f.path(), t.root() / "data" / f.path().filename());
        fs::create_directories(t.root() / "moje");
        if (!own)
            return;
        // The XML declares windows-1250, so the UTF-8 literal is converted to keep "pigwowców" and
        // "dojrzałe" true to that declaration. Five pieces call for the genitive plural, the form
        // given by d.lm.
        TempFolder::Write(t.root() / "przepis.xml",
                          Utf8ToCp1250("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                       "<MelvaroExpress><slowniki><skladniki>"
                                       "<skladnik nazwa=\"pigwowiec\" m.lp=\"pigwowiec\" "
                                       "m.lm=\"pigwowce\" d.lm=\"pigwowców\" d.lp=\"pigwowca\"/>"
                                       "</skladniki></slowniki><przepisy>"
                                       "<przepis tytul=\"" +
                                       kTitle +
                                       "\" porcje=\"4\">"
                                       "<skladnik nazwa=\"pigwowiec\" ilosc=\"5\" "
                                       "jednostka=\"szt.\">dojrzałe</skladnik>"
                                       "<opis>Zasyp cukrem.</opis></przepis></przepisy>"
                                       "</MelvaroExpress>\n"));
        // An ASSERT cannot be used in a constructor, so a failed import is recorded here and the
        // test runs on.
        EXPECT_EQ(Db("import " + Q(t.root()) + " " + Q(t.root() / "przepis.xml")).status, 0);
    }
    fs::path dir() const { return t.root(); }

private:
    TempFolder t;
};

// Machine a owns the recipe and its word, b has only the delivered files, and the book folder is
// all that passes between them.
TEST(BookExport, ARecipeOpensOnAnotherMachineAsTheSamePageWithItsOwnWords) {
    Machine a(true), b(false);
    TempFolder book;
    const Result exported =
        Db("book-export " + Q(a.dir()) + " " + Q(book.root()) + " '" + kTitle + "'");
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, kTitle + "\n");
    EXPECT_TRUE(fs::exists(book.root() / kTitle / "recipe.json"));
    EXPECT_TRUE(fs::exists(book.root() / ".stignore"));

    const Result pageA = Db("render " + Q(a.dir()) + " '" + kTitle + "'");
    ASSERT_EQ(pageA.status, 0);
    // "pigwowców" on the page needs the word's forms, which only the recipe brought along.
    EXPECT_NE(pageA.out.find(Utf8ToCp1250("pigwowców")), std::string::npos);
    // Without the book b does not know the recipe, which shows that the page rendered next comes
    // from the book.
    EXPECT_EQ(Db("render " + Q(b.dir()) + " '" + kTitle + "'").status, 1);
    const Result pageB =
        Db("render " + Q(b.dir()) + " --book " + Q(book.root()) + " '" + kTitle + "'");
    EXPECT_EQ(pageB.status, 0);
    // The pages must match byte for byte, so a word declined differently on b would fail here.
    EXPECT_EQ(pageB.out, pageA.out);

    const Result found = Db("search " + Q(b.dir()) + " --book " + Q(book.root()) + " --name Pigw");
    EXPECT_NE(found.out.find(kTitle), std::string::npos);
    EXPECT_EQ(Db("book-export " + Q(a.dir()) + " " + Q(book.root()) + " 'Nie ma'").status, 1);
}

TEST(BookCheck, ListsUnreadableFoldersAndEachConflictAndExitsOneForAny) {
    Machine a(true);
    TempFolder book;
    ASSERT_EQ(Db("book-export " + Q(a.dir()) + " " + Q(book.root()) + " '" + kTitle + "'").status,
              0);
    // Takes these folders out of the book root so that the clean run does not depend on them;
    // remove_all accepts a missing one.
    for (const char* sub : {"data", "notes", "komentarze"})
        fs::remove_all(book.root() / sub);
    const Result clean = Db("book-check " + Q(book.root()));
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "");

    fs::create_directories(book.root() / "Zepsuty");
    // The JSON is well formed but lacks the name, which is what the check must report.
    TempFolder::Write(book.root() / "Zepsuty" / "recipe.json", "{\"recipeYield\": 2}");
    // The copy has the same content as the original, so the conflict is recognised by the file's
    // name and not by a difference in the recipe.
    fs::copy_file(book.root() / kTitle / "recipe.json",
                  book.root() / kTitle / "recipe (conflicted copy 2027-01-05 010203).json");
    const Result found = Db("book-check " + Q(book.root()));
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(found.out, "unreadable\tZepsuty\tPlik recipe.json nie podaje nazwy przepisu "
                         "(\u201Ename\u201D).\n"
                         "conflict\t" +
                             kTitle + "\trecipe (conflicted copy 2027-01-05 010203).json\n");
    // Reading commands still show the readable recipes, and exit 1 as for a damaged file.
    const Result page = test::RunShell("'" SOLVARIN_DB "' render " + Q(a.dir()) + " --book " +
                                       Q(book.root()) + " '" + kTitle + "' 2>&1");
    // The error stream was merged into page.out, so both the message and the page are looked up
    // there.
    EXPECT_EQ(page.status, 1);
    EXPECT_NE(page.out.find("Zepsuty: Plik recipe.json nie podaje nazwy"), std::string::npos);
    EXPECT_NE(page.out.find("<html"), std::string::npos);
}

TEST(BookPlan, EachMachineWritesItsOwnPlanAndReadsEveryones) {
    Machine a(false), b(false);
    TempFolder book;
    EXPECT_EQ(Db("book-plan " + Q(a.dir()) + " " + Q(book.root()) + " 'Bigos=4' 'Zupa=2'").status,
              0);
    EXPECT_EQ(Db("book-plan " + Q(b.dir()) + " " + Q(book.root()) + " 'Pierogi=6'").status, 0);
    // Without entries the command only prints the merged plan.
    const Result merged = Db("book-plan " + Q(a.dir()) + " " + Q(book.root()));
    EXPECT_EQ(merged.status, 0);
    // Each line begins with an id the test cannot know in advance, so only its end, the portions
    // and the title, is compared.
    for (const char* line : {"\t4\tBigos\n", "\t2\tZupa\n", "\t6\tPierogi\n"})
        EXPECT_NE(merged.out.find(line), std::string::npos) << line;
    EXPECT_EQ(Db("book-plan " + Q(b.dir()) + " " + Q(book.root())).out, merged.out);
    // Zero portions are refused as a bad argument with status 2, apart from the 1 given for an
    // unknown recipe.
    EXPECT_EQ(Db("book-plan " + Q(a.dir()) + " " + Q(book.root()) + " 'Bigos=0'").status, 2);

    const Result cal = Db("book-calendar " + Q(book.root()) + " 20270105");
    EXPECT_EQ(cal.status, 0);
    // Each entry's event carries the id the plan gives it.
    const std::string firstUid = merged.out.substr(0, merged.out.find('\t'));
    // The first line of the merged plan supplies the id, whichever machine wrote that line.
    EXPECT_NE(cal.out.find("UID:" + firstUid + "@solvarin\r\n"), std::string::npos);
    EXPECT_NE(cal.out.find("SUMMARY:Bigos (porcje: 4)\r\n"), std::string::npos);
    // The day must be eight digits with no separators.
    EXPECT_EQ(Db("book-calendar " + Q(book.root()) + " 2027-01-05").status, 2);
}

// A plan written by the window has days and meals: each entry is an event on its own day, the
// day given only placing an entry planned without one; a recipe in the book gives its address.
TEST(BookCalendar, EachEntryOnItsOwnDayTheGivenDayOnlyForEntriesWithoutOne) {
    TempFolder book;
    fs::create_directories(book.root() / ".solvarin" / "a");
    // Fields are id, day, meal, portions and title; the last line is the short form with portions
    // and title only. The folder name "a" goes in front of the id, so @e1 becomes the UID a-e1.
    TempFolder::Write(book.root() / ".solvarin" / "a" / "plan.txt",
                      "@e1\t06-01-2027\tobiad\t4\tBigos\r\n@e2\t10-01-2027\t\t2\tZupa\r\n"
                      "3\tPierogi\r\n");
    // Only Bigos gets a folder in the book, so its event has a URL while that of Zupa ends right
    // after its summary.
    fs::create_directories(book.root() / "Bigos");
    TempFolder::Write(book.root() / "Bigos" / "recipe.json", "{}");
    const Result cal = Db("book-calendar " + Q(book.root()) + " 20270105");
    ASSERT_EQ(cal.status, 0);
    // DTEND is the day after, since an all-day event in iCalendar excludes its end date. The comma
    // after "obiad" is escaped as that format demands, and an empty meal leaves just the portions.
    // DTSTAMP follows the given day, which keeps the output repeatable.
    for (const char* event :
         {"UID:a-e1@solvarin\r\nDTSTAMP:20270105T000000Z\r\nDTSTART;VALUE=DATE:20270106\r\n"
          "DTEND;VALUE=DATE:20270107\r\nSUMMARY:Bigos (obiad\\, porcje: 4)\r\nURL:file://",
          "UID:a-e2@solvarin\r\nDTSTAMP:20270105T000000Z\r\nDTSTART;VALUE=DATE:20270110\r\n"
          "DTEND;VALUE=DATE:20270111\r\nSUMMARY:Zupa (porcje: 2)\r\nEND:VEVENT",
          "DTSTART;VALUE=DATE:20270105\r\nDTEND;VALUE=DATE:20270106\r\nSUMMARY:Pierogi"})
        EXPECT_NE(cal.out.find(event), std::string::npos) << event << "\n" << cal.out;
    // The address starts with a temporary path that changes between runs, so only its end is
    // checked: it points at the recipe's folder.
    EXPECT_NE(cal.out.find("/Bigos/\r\n"), std::string::npos) << cal.out;
    // The right shape is not enough: 30 February does not exist and is refused.
    EXPECT_EQ(Db("book-calendar " + Q(book.root()) + " 20270230").status, 2);
}

} // namespace
} // namespace solvarin
