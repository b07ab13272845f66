// solvarin-db nutrition: a portion's lines on a small folder, and the comparison report.
#include <gtest/gtest.h>

#include <string>

#include "tests/nutrition/fixture_table.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Db;
using test::Result;
using test::TempFolder;

// Two recipes: one stating 445 kcal as computed, one stating 900 where 300 is computed.
void WriteFolder(const TempFolder& dir) {
    // Values are per portion: flour at 300 kcal per 100 g gives 1500 kcal for the 50 dag in
    // Kluski, the four eggs bring the remaining 280, and 1780 / 4 = 445. The salt line has no
    // ilosc, so it cannot be counted. The text is plain ASCII, so it is valid windows-1250 without
    // conversion.
    dir.WriteData(
        "db1.xml",
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><MelvaroExpress><przepisy>"
        "<przepis tytul=\"Kluski\" kalorie=\"445\" porcje=\"4\">"
        "<skladnik nazwa=\"maka\" ilosc=\"50\" jednostka=\"dag\"></skladnik>"
        "<skladnik nazwa=\"jajko\" ilosc=\"4\" jednostka=\"szt.\"></skladnik>"
        "<skladnik nazwa=\"sol\">do smaku</skladnik><opis>x</opis></przepis>"
        "<przepis tytul=\"Chleb\" kalorie=\"900\" porcje=\"1\">"
        "<skladnik nazwa=\"maka\" ilosc=\"100\" jednostka=\"g\"></skladnik><opis>x</opis></przepis>"
        "</przepisy></MelvaroExpress>");
    dir.WriteData("wartosci.txt", test::kFixtureTable);
}

TEST(NutritionCommand, PrintsEachNutrientThenAllergensDietsAndMissingLines) {
    TempFolder dir;
    WriteFolder(dir);
    // The command prints UTF-8 with decimal commas and tabs between columns; the hex escapes spell
    // the Polish letters byte by byte. The comparison is exact, so the order of the lines is
    // checked too.
    const std::string expected = "warto\xC5\x9B\xC4\x87 energetyczna\t445\tkcal\n"
                                 "t\xC5\x82uszcz\t6,3\tg\n"
                                 "w tym kwasy t\xC5\x82uszczowe nasycone\t2,1\tg\n"
                                 "w\xC4\x99glowodany\t88\tg\n"
                                 "w tym cukry\t1,3\tg\n"
                                 "b\xC5\x82onnik\t3,8\tg\n"
                                 "bia\xC5\x82ko\t19\tg\n"
                                 "s\xC3\xB3l\t0,20\tg\n"
                                 "allergen\tgluten\n"
                                 "allergen\tjaja\n"
                                 "diet\twegetaria\xC5\x84skie\n"
                                 "diet\tbez laktozy\n"
                                 "missing\tsol do smaku\n";
    // No argument, the recipe's own 4 and a different 9 must print the same, because the figures
    // are for one portion and do not depend on how many are cooked.
    for (const char* portions : {"", " 4", " 9"}) {
        const Result r = Db("nutrition '" + dir.root().string() + "' Kluski" + portions);
        EXPECT_EQ(r.status, 0) << portions;
        EXPECT_EQ(r.out, expected) << portions;
    }
}

TEST(NutritionCommand, CompareListsOnlyTheRecipesOffByMoreThanAQuarter) {
    TempFolder dir;
    WriteFolder(dir);
    const Result r = Db("nutrition --compare '" + dir.root().string() + "'");
    EXPECT_EQ(r.status, 0);
    // Columns are title, stated and computed kcal. Kluski states exactly what is computed and
    // stays out; Chleb is off by 600.
    EXPECT_EQ(r.out, "Chleb\t900\t300\n");
}

TEST(NutritionCommand, UsageAndUnknownTitles) {
    TempFolder dir;
    WriteFolder(dir);
    const std::string d = "'" + dir.root().string() + "'";
    // Status 2 means an argument is missing; status 1 means the call was well formed but the title
    // was not found.
    EXPECT_EQ(Db("nutrition").status, 2);
    EXPECT_EQ(Db("nutrition " + d).status, 2);
    EXPECT_EQ(Db("nutrition --compare").status, 2);
    EXPECT_EQ(Db("nutrition " + d + " Pierogi").status, 1);
    // Titles match by exact case, so kluski does not find Kluski.
    EXPECT_EQ(Db("nutrition " + d + " kluski").status, 1);
}

TEST(NutritionCommand, RenderOfTheDeliveredFolderShowsTheBlock) {
    const Result r = Db("render '" SOLVARIN_SOURCE_DIR "' 'Pierogi z jagodami'");
    EXPECT_EQ(r.status, 0);
    // Rendered pages come out in windows-1250, one byte per Polish letter, unlike the UTF-8 lines
    // of the nutrition command. Only fragments are searched for, since the delivered recipes may
    // change around them.
    EXPECT_NE(r.out.find("<h2>Warto\x9C\xE6 od\xBFywcza porcji</h2>"), std::string::npos);
    EXPECT_NE(r.out.find("Alergeny: gluten, mleko"), std::string::npos);
}

} // namespace
} // namespace solvarin
