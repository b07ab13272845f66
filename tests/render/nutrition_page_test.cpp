// The {wartosci} placeholder: filled from the nutrition table, and nothing else changes.
#include <gtest/gtest.h>

#include "core/render/recipe_page.h"
#include "core/text/text_file.h"
#include "fixtures.h"
#include "tests/nutrition/fixture_table.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;
using test::TempFolder;

// Two portions and no other number chosen. The salt has no quantity, so it cannot be counted and
// has to turn up in the list of what was left out.
TPrzepis Dumplings() {
    TPrzepis r;
    r.tytul = "Kluski";
    r.porcje = ParseIlosc("2");
    r.skladniki = {Line("200", "g", "maka"), Line("2", "szt.", "jajko"),
                   Line("", "", "sol", "do smaku")};
    // A description may name the placeholder; it is the cook's text, not the template's.
    r.opis = {"Ugotuj {wartosci}."};
    return r;
}

// Has to stay free of {wartosci}: with the placeholder in it, the page with a table and the page
// without one would differ.
const std::string kGoldenTemplate = ReadTextFile(std::filesystem::path(SOLVARIN_SOURCE_DIR) /
                                                 "tests" / "render" / "golden" / "template.html");

TEST(NutritionPage, ATemplateWithoutThePlaceholderIsTheSamePageWithOrWithoutATable) {
    const NutritionTable table = test::FixtureTable();
    PageOptions with;
    // The options hold only a pointer, so the table has to outlive the rendering.
    with.nutritionTable = &table;
    for (const std::string& templ : {kGoldenTemplate, std::string("<p>{opis}</p>")}) {
        EXPECT_EQ(RenderRecipePage(templ, Dumplings(), Dictionaries(), with).text,
                  RenderRecipePage(templ, Dumplings(), Dictionaries()).text);
    }
    // The placeholder written in the description survives although a table is given, so the
    // filling must not reach text that came from the recipe. The CR LF ends the description's only
    // piece.
    EXPECT_EQ(RenderRecipePage("{opis}", Dumplings(), Dictionaries(), with).text,
              "Ugotuj {wartosci}.\r\n");
}

TEST(NutritionPage, ThePlaceholderTakesTheBlockOfOnePortion) {
    const NutritionTable table = test::FixtureTable();
    PageOptions with;
    with.nutritionTable = &table;
    // 600 and 140 kcal make 740, and over the recipe's 2 portions that is 370.
    const std::string page =
        RenderRecipePage("<h1>{title}</h1>{wartosci}", Dumplings(), Dictionaries(), with).text;
    // 200 g flour (600 kcal) and 2 eggs of 50 g (140 kcal) for 2 portions.
    EXPECT_NE(page.find("<td class=\"wartosc\">370 kcal</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("Alergeny: gluten, jaja"), std::string::npos) << page;
    // An ingredient that is not counted is named together with its remark.
    EXPECT_NE(page.find("bez: sol do smaku"), std::string::npos) << page;
    EXPECT_EQ(page.find("{wartosci}"), std::string::npos);
}

TEST(NutritionPage, SwitchedOffOrWithoutATableThePlaceholderIsEmptied) {
    const NutritionTable table = test::FixtureTable();
    PageOptions off;
    // The switch wins over a table that is present.
    off.nutrition = false;
    off.nutritionTable = &table;
    EXPECT_EQ(RenderRecipePage("<p>{wartosci}</p>", Dumplings(), Dictionaries(), off).text,
              "<p></p>");
    // The default options carry no table, which empties the placeholder in the same way instead of
    // leaving it visible on the page.
    EXPECT_EQ(RenderRecipePage("<p>{wartosci}</p>", Dumplings(), Dictionaries()).text, "<p></p>");
}

// The steps share one folder and build on each other: no table file, a good one, the same one
// switched off, a damaged one.
TEST(NutritionPage, ThePageFileReadsTheFoldersTableOnlyWhenAskedFor) {
    // The template's line gets its CR LF on reading.
    TempFolder dir;
    dir.WriteData("szablon.html", "{wartosci}");
    // A missing table is no error; the placeholder is emptied and the page is still made.
    EXPECT_EQ(RenderToPageFile(dir.folder(), Dumplings(), Dictionaries()).text, "\r\n");
    // No table is passed in the options from here on: RenderToPageFile finds this file in the data
    // folder itself, and reads it anew on each call, as the last step needs.
    dir.WriteData("wartosci.txt", test::kFixtureTable);
    const std::string page = RenderToPageFile(dir.folder(), Dumplings(), Dictionaries()).text;
    EXPECT_NE(page.find("370 kcal"), std::string::npos) << page;
    PageOptions off;
    off.nutrition = false;
    // The good table is still in the folder, so the empty page comes from the switch alone.
    EXPECT_EQ(RenderToPageFile(dir.folder(), Dumplings(), Dictionaries(), off).text, "\r\n");
    // A table that cannot be read as one counts as none: the page comes out without the block, and
    // no exception reaches the caller.
    dir.WriteData("wartosci.txt", "damaged\n");
    EXPECT_EQ(RenderToPageFile(dir.folder(), Dumplings(), Dictionaries()).text, "\r\n");
}

} // namespace
} // namespace solvarin
