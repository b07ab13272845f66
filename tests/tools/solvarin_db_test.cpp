// Runs the solvarin-db binary and checks its output and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "core/model/program_folder.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Db;
using test::Result;
using test::TempFolder;

TEST(SolvarinDb, QuantityPrintsFaultsValueAndWrittenForm) {
    const Result r = Db("quantity '1 1/2' '0,5' '2 szt' '1,234567' '1/0'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\t3/2\t1 1/2\n"
                     "0\t50000/100000\t1/2\n"
                     "4\t0/0\t\n"
                     "0\t123456/100000\t1 733/3125\n"
                     "0\t1/0\t\n");
}

TEST(SolvarinDb, QuantityCountsAPolishLetterAsOneFault) {
    const Result r = Db("quantity '2 \xC5\x82y\xC5\xBCki'");
    EXPECT_EQ(r.out, "6\t0/0\t\n");
}

TEST(SolvarinDb, StatsOfAnEmptyFolderIsAllZero) {
    TempFolder dir;
    const Result r = Db("stats '" + dir.root().string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n"
                     "recipes\t0\nunits\t0\ningredients\t0\ncategories\t0\n");
}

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
    std::filesystem::resize_file(dir.root() / "data" / "db4.xml", std::uintmax_t{100} << 30);
    const std::string folder = "'" + dir.root().string() + "'";
    const Result stats = Db("stats " + folder);
    EXPECT_EQ(stats.status, 1);
    EXPECT_EQ(stats.out, "db1.xml\t1\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\n"
                         "recipes\t1\nunits\t0\ningredients\t0\ncategories\t1\n");
    EXPECT_EQ(Db("search " + folder).status, 1);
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
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder(to.root()).OwnRecipesFile()));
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
    EXPECT_EQ(Db("import '" + to.root().string() + "' '" + file + "'").status, 1);
    EXPECT_EQ(Db("stats '" + to.root().string() + "'").out,
              "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\nmoje/przepisy.xml\t2\n"
              "recipes\t1\nunits\t1\ningredients\t1\ncategories\t1\n");
    const Result check = Db("check '" + to.root().string() + "'");
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "db1.xml\t0\ndb2.xml\t0\ndb3g.xml\t0\ndb4.xml\t0\nmoje/przepisy.xml\t2\n");
    EXPECT_EQ(Db("render '" + to.root().string() + "' Placki").status,
              Db("render '" + from.root().string() + "' Placki").status);
}

// A name the code page cannot write finds nothing, not the recipes with "ż" or "?".
TEST(SolvarinDb, SearchForANameOutsideTheCodePageFindsNothing) {
    TempFolder dir;
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"\xAFur\"/>"
                             "<przepis tytul=\"\xBFurek\"></przepis><przepis tytul=\"Co?\">"
                             "</przepis></przepisy></MelvaroExpress>");
    const std::string folder = "'" + dir.root().string() + "'";
    EXPECT_EQ(Db("search " + folder + " --name '\xE4\xB8\xAD'").out, "");
    EXPECT_EQ(Db("search " + folder + " --name '\xF0\x9F\x98\x80'").out, "");
    EXPECT_EQ(Db("search " + folder + " --name '?'").out, "Co?\n");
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
