// Runs the solvarin-db binary and checks its output and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/model/program_folder.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Db;
using test::Result;
using test::TempFolder;

// Each output line holds the fault count, the value as numerator/denominator and the written form,
// parted by tabs. A decimal is held in 100000ths without reducing: "0,5" is 50000/100000, written
// 1/2. Digits past the fifth are cut, not rounded: "1,234567" gives 123456/100000, and its
// remainder 23456/100000 reduces by 32 to 733/3125. Text with faults yields 0/0, while "1/0" has
// no fault but also no written form. Faults in a quantity do not change the exit status.
TEST(SolvarinDb, QuantityPrintsFaultsValueAndWrittenForm) {
    const Result r = Db("quantity '1 1/2' '0,5' '2 szt' '1,234567' '1/0'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\t3/2\t1 1/2\n"
                     "0\t50000/100000\t1/2\n"
                     "4\t0/0\t\n"
                     "0\t123456/100000\t1 733/3125\n"
                     "0\t1/0\t\n");
}

// The argument arrives as UTF-8, where the five letters take seven bytes. Six faults fit the five
// letters and the space; counting bytes would give eight.
TEST(SolvarinDb, QuantityCountsAPolishLetterAsOneFault) {
    const Result r = Db("quantity '2 \xC5\x82y\xC5\xBCki'");
    EXPECT_EQ(r.out, "6\t0/0\t\n");
}

// Database files that do not exist count as 0 and are still listed, and the command succeeds.
TEST(SolvarinDb, StatsOfAnEmptyFolderIsAllZero) {
    TempFolder dir;
    const Result r = Db("stats '" + dir.root().string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n"
                     "recipes\t0\nunits\t0\ningredients\t0\ncategories\t0\n");
}

// "Zupy" and "zupy" fold into one category, but the bytes A3 and B3 (Ł and ł) lie outside ASCII
// and stay apart, so the categories are 1 + 2 = 3. "kg" and "Kg" likewise make one unit. The
// figure beside a file name is not its number of recipes: db2.xml shows 4 and holds two.
TEST(SolvarinDb, StatsCountsCategoriesUnderTheAsciiRule) {
    TempFolder dir;
    dir.WriteData("db2.xml",
                  "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"kg\"/>"
                  "<jednostka nazwa=\"Kg\"/></jednostki><skladniki><skladnik nazwa=\"a\"/>"
                  "<skladnik nazwa=\"b\"/></skladniki></slowniki><przepisy>"
                  "<przepis><kategoria nazwa=\"Zupy\"/><kategoria nazwa=\"zupy\"/></przepis>"
                  "<przepis><kategoria nazwa=\"\xA3zy\"/><kategoria nazwa=\"\xB3zy\"/></przepis>"
                  "</przepisy></MelvaroExpress>");
    const Result r = Db("stats '" + dir.root().string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "db1.xml\t0\ndb2.xml\t4\ndb3g.xml\t0\ndb4.xml\t0\n"
                     "recipes\t2\nunits\t1\ningredients\t2\ncategories\t3\n");
}

// Findings follow the per-file counts as file, title and reason. Status 1 here means that
// something was found, although every file was read; the same folder gives 0 once its recipe has a
// category.
TEST(SolvarinDb, CheckExitStatusTellsFindings) {
    TempFolder dir;
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"Bez kategorii\">"
                             "</przepis></przepisy></MelvaroExpress>");
    const Result bad = Db("check '" + dir.root().string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "db1.xml\t1\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n"
                       "db1.xml\tBez kategorii\tno category\n");
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"Zupa\">"
                             "<kategoria nazwa=\"Zupy\"/></przepis></przepisy></MelvaroExpress>");
    const Result good = Db("check '" + dir.root().string() + "'");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "db1.xml\t1\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n");
}

// The title is stored as the Windows-1250 bytes AF F3 B3 and "w"; the output must carry the same
// letters as two-byte UTF-8 sequences.
TEST(SolvarinDb, CheckWritesFindingsInUtf8) {
    TempFolder dir;
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"\xAF\xF3\xB3w\">"
                             "</przepis></przepisy></MelvaroExpress>");
    const Result r = Db("check '" + dir.root().string() + "'");
    EXPECT_NE(r.out.find("db1.xml\t\xC5\xBB\xC3\xB3\xC5\x82w\tno category\n"), std::string::npos);
}

// A file that cannot be read within memory is named on stderr and fails the command; the
// other files are still counted.
TEST(SolvarinDb, AFileWithATooLongPieceFailsTheCommandAndTheOthersAreRead) {
    TempFolder dir;
    dir.WriteData("db1.xml",
                  "<MelvaroExpress><przepisy><przepis tytul=\"A\"><kategoria nazwa=\"K\"/>"
                  "</przepis></przepisy></MelvaroExpress>");
    dir.WriteData("db4.xml", "<MelvaroExpress><przepisy><przepis tytul=\"B\"><opis>");
    // Growing the file fills it with zeros, so the description opened above never ends and becomes
    // one piece of nearly 100 GiB.
    std::filesystem::resize_file(dir.root() / "data" / "db4.xml", std::uintmax_t{100} << 30);
    const std::string folder = "'" + dir.root().string() + "'";
    const Result stats = Db("stats " + folder);
    EXPECT_EQ(stats.status, 1);
    // Recipe "B" had begun before the reading failed, yet db4.xml counts 0: a recipe cut short is
    // not taken in.
    EXPECT_EQ(stats.out, "db1.xml\t1\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n"
                         "recipes\t1\nunits\t0\ningredients\t0\ncategories\t1\n");
    EXPECT_EQ(Db("search " + folder).status, 1);
    // Recipe A lies in the readable db1.xml, and render still fails, because one unreadable file
    // is enough.
    EXPECT_EQ(Db("render " + folder + " A").status, 1);
    EXPECT_EQ(Db("check " + folder).status, 1);
}

// A database file to import claiming 100 GiB (sparse: a head, then zeros) is read in parts, so
// within a 2 GiB address space the import ends with the reader's reason and writes nothing.
TEST(SolvarinDb, ImportOfAHugeFileIsRefusedWithinBoundedMemory) {
    if (test::kAddressSanitizer)
        GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
    TempFolder to;
    const std::filesystem::path file = to.root() / "wielka.xml";
    to.Write(file, "<MelvaroExpress><przepisy><przepis tytul=\"A\"><opis>");
    std::filesystem::resize_file(file, std::uintmax_t{100} << 30);
    const Result r = test::DbWithin(std::size_t{2} << 30,
                                    "import '" + to.root().string() + "' '" + file.string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("16 MB"), std::string::npos) << r.out;
    // The refusal must come before the own file is created, not leave an empty one behind.
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder(to.root()).OwnRecipesFile()));
}

// import over a damaged own file says, beside what it added, where the whole old file is now.
TEST(SolvarinDb, ImportOverADamagedOwnFileSaysWhereTheOldRecipesAre) {
    TempFolder to;
    const ProgramFolder folder(to.root());
    const std::string damaged = "<MelvaroExpress><przepisy><przepis tytul=\"Stary\"></przepis>"
                                "<przepiz tytul=\"Zgubiony\"></przepiz></przepisy>"
                                "</MelvaroExpress>";
    std::filesystem::create_directories(folder.OwnRecipesFile().parent_path());
    to.Write(folder.OwnRecipesFile(), damaged);
    const std::filesystem::path file = to.root() / "nowy.xml";
    to.Write(file, "<MelvaroExpress><przepisy><przepis tytul=\"Nowy\"></przepis></przepisy>"
                   "</MelvaroExpress>");
    const Result r = Db("import '" + to.root().string() + "' '" + file.string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "added\t1\nkept\t" + folder.OwnRecipesDamaged().string() + "\n");
    EXPECT_EQ(TempFolder::Read(folder.OwnRecipesDamaged()), damaged);
    // A whole own file makes no copy and the output stays as it was.
    to.Write(file, "<MelvaroExpress><przepisy><przepis tytul=\"Trzeci\"></przepis></przepisy>"
                   "</MelvaroExpress>");
    EXPECT_EQ(Db("import '" + to.root().string() + "' '" + file.string() + "'").out, "added\t1\n");
    EXPECT_FALSE(std::filesystem::exists(folder.OwnRecipesDamaged(2)));
}

// An own file claiming 100 GiB (sparse) is called damaged after one piece of it and kept aside
// without being read: within a 2 GiB address space import adds its recipe and says where the
// old file is, and the old file's bytes are all there.
TEST(SolvarinDb, ImportOverAHugeOwnFileKeepsItWithinBoundedMemory) {
    if (test::kAddressSanitizer)
        GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
    TempFolder to;
    const ProgramFolder folder(to.root());
    std::filesystem::create_directories(folder.OwnRecipesFile().parent_path());
    to.Write(folder.OwnRecipesFile(),
             "<MelvaroExpress><przepisy><przepis tytul=\"Stary\"></przepis><przepis tytul=\"B\">"
             "<opis>");
    std::filesystem::resize_file(folder.OwnRecipesFile(), std::uintmax_t{100} << 30);
    const std::filesystem::path file = to.root() / "nowy.xml";
    to.Write(file, "<MelvaroExpress><przepisy><przepis tytul=\"Nowy\"></przepis></przepisy>"
                   "</MelvaroExpress>");
    const Result r = test::DbWithin(std::size_t{2} << 30,
                                    "import '" + to.root().string() + "' '" + file.string() + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("added\t1\nkept\t" + folder.OwnRecipesDamaged().string() + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("jest teraz w " + folder.OwnRecipesDamaged().string()), std::string::npos)
        << r.out;
    EXPECT_EQ(std::filesystem::file_size(folder.OwnRecipesDamaged()), std::uintmax_t{100} << 30);
    EXPECT_LT(std::filesystem::file_size(folder.OwnRecipesFile()), 4096u);
}

// export writes one recipe with its words; import adds it to another folder's own file, which
// then shows in stats and check, and refuses it a second time.
TEST(SolvarinDb, ExportThenImportIntoTheOwnFile) {
    TempFolder from;
    from.WriteData("db1.xml",
                   "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"kg\" m.lp=\"kilogram\" "
                   "m.lm=\"kilogramy\" d.lm=\"kilogram\xF3w\" d.lp=\"kilograma\"/><jednostka "
                   "nazwa=\"l\" m.lp=\"litr\" m.lm=\"litry\" d.lm=\"litr\xF3w\" d.lp=\"litra\"/>"
                   "</jednostki><skladniki><skladnik nazwa=\"ziemniaki\" m.lp=\"ziemniak\" "
                   "m.lm=\"ziemniaki\" d.lm=\"ziemniak\xF3w\" d.lp=\"ziemniaka\"/></skladniki>"
                   "</slowniki><przepisy><przepis tytul=\"Placki\" porcje=\"4\"><kategoria "
                   "nazwa=\"Obiady\"/><skladnik nazwa=\"ziemniaki\" ilosc=\"1 1/2\" "
                   "jednostka=\"kg\">du\xBF"
                   "e</skladnik><opis>Zetrzyj.<br/>Sma\xBF.</opis></przepis>"
                   "</przepisy></MelvaroExpress>");
    const Result exported = Db("export '" + from.root().string() + "' Placki");
    ASSERT_EQ(exported.status, 0);
    EXPECT_NE(exported.out.find("nazwa=\"kg\""), std::string::npos);
    EXPECT_EQ(exported.out.find("nazwa=\"l\""), std::string::npos);
    EXPECT_EQ(Db("export '" + from.root().string() + "' Nic").status, 1);

    TempFolder to;
    const std::string file = (to.root() / "placki.xml").string();
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(exported.out.data(), 1, exported.out.size(), f);
    std::fclose(f);
    const Result imported = Db("import '" + to.root().string() + "' '" + file + "'");
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.out, "added\t1\n");
    // Again: its one title is there already, so it is skipped and named, and nothing else.
    const Result again = Db("import '" + to.root().string() + "' '" + file + "'");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "added\t0\nskipped\tPlacki\n");
    EXPECT_EQ(Db("stats '" + to.root().string() + "'").out,
              "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\nmoje/przepisy.xml\t2\n"
              "recipes\t1\nunits\t1\ningredients\t1\ncategories\t1\n");
    const Result check = Db("check '" + to.root().string() + "'");
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\nmoje/przepisy.xml\t2\n");
    EXPECT_EQ(Db("render '" + to.root().string() + "' Placki").status,
              Db("render '" + from.root().string() + "' Placki").status);
}

// A file whose titles the folder partly has: the rest is added, each known title named.
TEST(SolvarinDb, ImportTakesTheNewTitlesAndNamesTheKnownOnes) {
    TempFolder to;
    to.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"Bigos\" porcje=\"1\">"
                            "</przepis></przepisy></MelvaroExpress>");
    const std::string file = (to.root() / "inne.xml").string();
    TempFolder::Write(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><przepisy>"
                            "<przepis tytul=\"Żurek\" porcje=\"2\"></przepis>"
                            "<przepis tytul=\"Bigos\" porcje=\"2\"></przepis>"
                            "<przepis tytul=\"Omlet\" porcje=\"1\"></przepis>"
                            "</przepisy></MelvaroExpress>");
    const Result r = Db("import '" + to.root().string() + "' '" + file + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "added\t2\nskipped\tBigos\n");
    // Again: every title is known now, and each is named on stderr too.
    const Result said = test::RunShell(std::string("'") + SOLVARIN_DB + "' import '" +
                                       to.root().string() + "' '" + file + "' 2>&1 >/dev/null");
    EXPECT_NE(said.out.find("\u201EŻurek\u201D ju\u017C jest w zbiorze"), std::string::npos)
        << said.out;
    const std::string stats = Db("stats '" + to.root().string() + "'").out;
    EXPECT_NE(stats.find("moje/przepisy.xml\t2\nrecipes\t3\n"), std::string::npos) << stats;
}

// A name the code page cannot write finds nothing, not the recipes with "ż" or "?".
TEST(SolvarinDb, SearchForANameOutsideTheCodePageFindsNothing) {
    TempFolder dir;
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"\xAFur\"/>"
                             "<przepis tytul=\"\xBFurek\"></przepis><przepis tytul=\"Co?\">"
                             "</przepis></przepisy></MelvaroExpress>");
    const std::string folder = "'" + dir.root().string() + "'";
    // Conversion to the code page puts "?" for a character it lacks, so a search using the
    // converted name would hit "Co?". The last search shows that a "?" really typed still finds
    // that title.
    EXPECT_EQ(Db("search " + folder + " --name '\xE4\xB8\xAD'").out, "");
    EXPECT_EQ(Db("search " + folder + " --name '\xF0\x9F\x98\x80'").out, "");
    EXPECT_EQ(Db("search " + folder + " --name '?'").out, "Co?\n");
}

// A database file of one recipe per title, each with a category.
std::string RecipesFile(const std::vector<std::string>& titles) {
    std::string xml = "<MelvaroExpress><przepisy>";
    for (const std::string& t : titles)
        xml += "<przepis tytul=\"" + t +
               "\" porcje=\"2\"><kategoria nazwa=\"Zupy\"/>"
               "<opis>Ugotuj.</opis></przepis>";
    return xml + "</przepisy></MelvaroExpress>";
}

// Eight imports started at once into one own file (already holding many recipes, so each
// import reads for a while) each take their turn and add to what the others saved: every
// recipe of every import is there at the end, and each import said it added its one.
TEST(SolvarinDb, EightImportsAtOnceLeaveEveryRecipe) {
    TempFolder dir;
    std::vector<std::string> older;
    for (int i = 0; i < 3000; ++i)
        older.push_back("Dawny " + std::to_string(i));
    std::filesystem::create_directories(dir.folder().OwnRecipesFile().parent_path());
    TempFolder::Write(dir.folder().OwnRecipesFile(), RecipesFile(older));
    std::string script = "cd '" + dir.root().string() + "' || exit 9; ";
    for (int i = 1; i <= 8; ++i) {
        const std::string file = "nowy" + std::to_string(i) + ".xml";
        TempFolder::Write(dir.root() / file, RecipesFile({"Nowy " + std::to_string(i)}));
        script += std::string("'") + SOLVARIN_DB + "' import . " + file + " > out" +
                  std::to_string(i) + " 2>&1 & ";
    }
    const Result run = test::RunShell("(" + script + "wait)");
    ASSERT_EQ(run.status, 0);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(TempFolder::Read(dir.root() / ("out" + std::to_string(i))), "added\t1\n");
    const std::string own = TempFolder::Read(dir.folder().OwnRecipesFile());
    for (int i = 1; i <= 8; ++i)
        EXPECT_NE(own.find("tytul=\"Nowy " + std::to_string(i) + "\""), std::string::npos)
            << "Nowy " << i;
    EXPECT_NE(Db("stats '" + dir.root().string() + "'").out.find("recipes\t3008\n"),
              std::string::npos);
}

// The import's sweep of the own folder removes a temporary file a killed run left, and keeps
// one a writer still holds (locked while it writes) however old its name.
TEST(SolvarinDb, ImportSweepsOnlyTemporaryFilesNoWriterHolds) {
    TempFolder dir;
    const std::filesystem::path moje = dir.folder().OwnRecipesFile().parent_path();
    std::filesystem::create_directories(moje);
    const std::filesystem::path left = moje / ".solvarin-00000000000000aa.tmp";
    const std::filesystem::path held = moje / ".solvarin-00000000000000bb.tmp";
    TempFolder::Write(left, "po zabitym zapisie");
    TempFolder::Write(held, "w trakcie zapisu");
    const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    TempFolder::Write(dir.root() / "nowy.xml", RecipesFile({"Nowy"}));
    EXPECT_EQ(
        Db("import '" + dir.root().string() + "' '" + (dir.root() / "nowy.xml").string() + "'").out,
        "added\t1\n");
    ::close(fd);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(TempFolder::Read(held), "w trakcie zapisu");
}

// parse-lines prints what import makes of each line: a heading as a section, a line naming
// two ingredients as two, each with its original text last; CR LF line ends as LF ones.
TEST(SolvarinDb, ParseLinesPrintsTheImportFieldsOfEachLine) {
    TempFolder dir;
    const std::filesystem::path lines = dir.root() / "linie.txt";
    dir.Write(lines, "Na krem:\r\n2 x 400 g (2 puszki) krojonych pomidorów\r\n\r\n"
                     "sól i pieprz do smaku\nszczypta czegoś\n");
    const std::string source = SOLVARIN_SOURCE_DIR;
    const Result r = Db("parse-lines '" + source + "' '" + lines.string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "section\tNa krem\n"
                     "ingredient\t800\tg\tpomidory krojone\t2 x 400 g, (2 puszki)\t\t"
                     "2 x 400 g (2 puszki) krojonych pomidorów\n"
                     "ingredient\t\t\tsól\tdo smaku\t\tsól i pieprz do smaku\n"
                     "ingredient\t\t\tpieprz\tdo smaku\t\tsól i pieprz do smaku\n"
                     "ingredient\t1\tszczypta\tczegoś\t\t?\tszczypta czegoś\n");
    EXPECT_EQ(Db("parse-lines").status, 2);
    EXPECT_EQ(
        Db("parse-lines '" + source + "' '" + (dir.root() / "brak.txt").string() + "'").status, 1);
}

// Status 2 is kept for a wrong call: no command, an unknown one, or too few or too many arguments.
// Status 1 stands for a proper call whose work failed or had findings, so scripts can tell them
// apart.
TEST(SolvarinDb, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Db("stats").status, 2);
    EXPECT_EQ(Db("stats a b").status, 2);
    EXPECT_EQ(Db("check").status, 2);
    EXPECT_EQ(Db("quantity").status, 2);
    EXPECT_EQ(Db("").status, 2);
    EXPECT_EQ(Db("nosuch").status, 2);
    EXPECT_EQ(Db("export dir").status, 2);
    EXPECT_EQ(Db("import dir").status, 2);
}

} // namespace
} // namespace solvarin
