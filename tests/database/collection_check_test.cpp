/*
 * Writes small XML collections into a temporary folder, runs CheckProgramFolder over it and
 * compares the returned report with what each document should provoke. The call also fills the
 * collection passed to it, so a test can see both the complaints and what was loaded. Findings are
 * compared in order: those met while reading the files come first, file by file, then those about
 * categories and dictionary entries. The last two tests feed oversized input and check that the
 * path or title quoted in a finding stays short.
 */
#include "core/database/collection_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// Flattens each finding to file, recipe and message, so a mismatch prints as readable text. A
// finding outside any recipe has an empty middle part and shows as two bars in a row.
std::vector<std::string> Lines(const CheckReport& report) {
    std::vector<std::string> out;
    for (const CheckFinding& f : report.findings)
        out.push_back(f.file + "|" + f.recipe + "|" + f.what);
    return out;
}

// Two ingredients here have no quantity, and neither they nor the unit "szczypta" are in the
// dictionaries, yet nothing is reported: a line without an amount is not held against them.
TEST(CheckProgramFolder, CleanCollectionHasNoFindings) {
    TempFolder dir;
    dir.WriteData(
        "db1.xml",
        "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"kg\" m.lp=\"kg\" "
        "m.lm=\"kg\" d.lm=\"kg\" d.lp=\"kg\"/></jednostki><skladniki><skladnik "
        "nazwa=\"cukier\" m.lp=\"cukier\" m.lm=\"cukry\" d.lm=\"cukr\xF3w\" d.lp=\"cukru\"/>"
        "</skladniki></slowniki><przepisy><przepis tytul=\"A\" porcje=\"2\" czas=\"0:30\" "
        "data=\"01-02-2003\" kalorie=\"100\"><skladnik nazwa=\"cukier\" ilosc=\"1\" "
        "jednostka=\"kg\"></skladnik><skladnik nazwa=\"s\xF3l\"></skladnik>"
        "<skladnik nazwa=\"pieprz\" jednostka=\"szczypta\"></skladnik>"
        "<kategoria nazwa=\"K\"/></przepis></przepisy></MelvaroExpress>");
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(dir.root(), k);
    // The first counter is 2 while the findings are empty, so a non-zero counter does not by
    // itself mean a finding.
    EXPECT_EQ(report.counters, (std::array<int32_t, 4>{2, 0, 0, 0}));
    EXPECT_EQ(Lines(report), std::vector<std::string>{});
    EXPECT_EQ(k.przepisy.size(), 1u);
}

TEST(CheckProgramFolder, ReportsEveryKindOfFinding) {
    TempFolder dir;
    // Several faults lead to others. The category of the first recipe has separate start and end
    // tags, so it is not read and the recipe also counts as having none. In "Otwarty" the first
    // recipe end tag closes only the open opis, so "Zagubiony" lands inside it and is reported
    // under the title "Otwarty". "mleko" is listed twice but its missing unit and ingredient are
    // reported once each, and "woda" with quantity 0 is not looked up at all.
    dir.WriteData(
        "db1.xml",
        "<MelvaroExpress><slowniki><jednostki>"
        "<jednostka nazwa=\"kg\" m.lp=\"kg\" m.lm=\"kg\" d.lm=\"kg\" d.lp=\"kg\"/>"
        "<jednostka nazwa=\"KG\" m.lp=\"x\" m.lm=\"x\" d.lm=\"x\" d.lp=\"x\"/>"
        "<jednostka nazwa=\"szt\" m.lp=\"sztuka\" d.lp=\"sztuki\"/>"
        "<jednostka nazwa=\"l\"></jednostka>"
        "</jednostki><skladniki>"
        "<skladnik nazwa=\"jajko\" m.lp=\"jajko\" m.lm=\"jajka\" d.lm=\"jajek\" d.lp=\"jajka\"/>"
        "<skladnik nazwa=\"Jajko\" m.lp=\"a\" m.lm=\"a\" d.lm=\"a\" d.lp=\"a\"/>"
        "<skladnik nazwa=\"m\xB9ka\"></skladnik>"
        "</skladniki></slowniki><przepisy>"
        "<przepis tytul=\"Z\xB3y\" porcje=\"4 osoby\" czas=\"90\" data=\"31-02-2004\" "
        "kalorie=\"du\xBFo\">"
        "<skladnik nazwa=\"jajko\" ilosc=\"2 szt\" jednostka=\"szt\"></skladnik>"
        "<skladnik nazwa=\"mleko\" ilosc=\"1\" jednostka=\"szklanka\"></skladnik>"
        "<skladnik nazwa=\"mleko\" ilosc=\"2\" jednostka=\"szklanka\"></skladnik>"
        "<skladnik nazwa=\"woda\" ilosc=\"0\" jednostka=\"kubek\"></skladnik>"
        "<skladnik nazwa=\"pusty\"/>"
        "<kategoria nazwa=\"K\"></kategoria>"
        "</przepis>"
        "<przepis tytul=\"Pusty\"/>"
        "<przepis tytul=\"Otwarty\"><opis>x</przepis>"
        "<przepis tytul=\"Zagubiony\"></przepis>"
        "</przepisy></MelvaroExpress>");
    // The text ends inside the recipe, which is therefore dropped.
    dir.WriteData("db3g.xml", "<MelvaroExpress><przepisy><przepis tytul=\"Nie zamkni\xEAty\">"
                              "<kategoria nazwa=\"K\"/>");
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(dir.root(), k);
    EXPECT_EQ(report.counters, (std::array<int32_t, 4>{5, 0, 0, 0}));
    // The order is part of the expectation: the db3g.xml finding stands before the category and
    // dictionary findings of db1.xml. Fault counts match the characters after the number: " osoby"
    // gives 6, " szt" gives 4.
    EXPECT_EQ(Lines(report),
              (std::vector<std::string>{
                  "db1.xml||unit \"KG\" defined again, dropped",
                  "db1.xml||unit \"szt\" has empty forms: m.lm d.lm",
                  "db1.xml||\"jednostka\" written with start and end tags at path "
                  "\"MelvaroExpress/slowniki/jednostki\", read only as an empty-element tag",
                  "db1.xml||ingredient \"Jajko\" defined again, dropped",
                  "db1.xml||\"skladnik\" written with start and end tags at path "
                  "\"MelvaroExpress/slowniki/skladniki\", read only as an empty-element tag",
                  "db1.xml|Z\xB3y|kalorie \"du\xBFo\" is not a whole number",
                  "db1.xml|Z\xB3y|data \"31-02-2004\" is not a dd-mm-yyyy date",
                  "db1.xml|Z\xB3y|porcje \"4 osoby\" does not parse (6 faults)",
                  "db1.xml|Z\xB3y|czas \"90\" is not an H:MM or H:MM:SS time",
                  "db1.xml|Z\xB3y|ilosc \"2 szt\" of \"jajko\" does not parse (4 faults)",
                  "db1.xml|Z\xB3y|\"skladnik\" written as an empty-element tag at path "
                  "\"MelvaroExpress/przepisy/przepis\", read only with start and end tags",
                  "db1.xml|Z\xB3y|\"kategoria\" written with start and end tags at path "
                  "\"MelvaroExpress/przepisy/przepis\", read only as an empty-element tag",
                  "db1.xml||\"przepis\" written as an empty-element tag at path "
                  "\"MelvaroExpress/przepisy\", read only with start and end tags",
                  "db1.xml|Otwarty|\"przepis\" skipped at path \"MelvaroExpress/przepisy/przepis\"",
                  "db3g.xml|Nie zamkni\xEAty|recipe not closed at the end of the file, dropped",
                  "db1.xml|Z\xB3y|no category",
                  "db1.xml|Z\xB3y|unit \"szklanka\" missing from the unit dictionary",
                  "db1.xml|Z\xB3y|ingredient \"mleko\" missing from the ingredient dictionary",
                  "db1.xml|Otwarty|no category",
              }));
}

// Every skipped element quotes its path; deep nesting must not make findings grow with depth.
TEST(CheckProgramFolder, LongPathsAreQuotedByTheirEnd) {
    TempFolder dir;
    std::string doc = "<MelvaroExpress>";
    // None of these elements is closed, so each one is nested in the one before. Quoted whole, the
    // last path alone would take about 10,000 bytes, and all 2000 together about 10 MB from a 12
    // KB file.
    for (int i = 0; i < 2000; ++i)
        doc += "<opis>";
    dir.WriteData("db1.xml", doc);
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(dir.root(), k);
    // Stops the test on a wrong count, because the first and last findings are accessed below.
    ASSERT_EQ(report.findings.size(), 2000u);
    EXPECT_EQ(report.findings[0].what, "\"opis\" skipped at path \"MelvaroExpress\"");
    const std::string& last = report.findings.back().what;
    EXPECT_LE(last.size(), 200u);
    // The 28 characters run up to and including the ".../" that replaces the dropped start of the
    // path.
    EXPECT_EQ(last.substr(0, 28), "\"opis\" skipped at path \".../");
    EXPECT_EQ(last.substr(last.size() - 6), "/opis\"");
}

// A long title is repeated in every finding of its recipe: quoted by its start, the findings
// stay of the size of the file, not of the title times the findings.
TEST(CheckProgramFolder, LongTitlesAreQuotedByTheirStart) {
    TempFolder dir;
    // Uncut, this title repeated in 101 findings would come to about 10 MB.
    const std::string title = std::string(100000, 'T');
    std::string doc = "<MelvaroExpress><przepisy><przepis tytul=\"" + title + "\">";
    for (int i = 0; i < 100; ++i)
        doc += "<skladnik nazwa=\"m\" ilosc=\"x" + std::to_string(i) + "\"></skladnik>";
    doc += "</przepis><przepis tytul=\"" + std::string(160, 'K') + "\"></przepis>";
    dir.WriteData("db1.xml", doc + "</przepisy></MelvaroExpress>");
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(dir.root(), k);
    ASSERT_EQ(report.findings.size(), 102u); // 100 quantities, two recipes without a category
    // Indexes 0 to 99 are the quantities and 100 is the missing category of the same recipe; the
    // last finding belongs to the second recipe.
    for (std::size_t i = 0; i < 101; ++i)
        EXPECT_EQ(report.findings[i].recipe, std::string(160, 'T') + "...") << i;
    // A title of exactly the limit is quoted whole.
    EXPECT_EQ(report.findings.back().recipe, std::string(160, 'K'));
}

} // namespace
} // namespace solvarin
