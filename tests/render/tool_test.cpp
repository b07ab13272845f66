// solvarin-db render, shopping and mail on a small program folder: the exact bytes on stdout
// and the exit status.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/text/text_file.h"
#include "tests/support/run_db.h"

namespace solvarin {
namespace {

// Built from the source directory, so the tests find the folder whatever the working directory is.
const std::filesystem::path kFixture =
    std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "render" / "tool";

using ToolRun = test::Result;

ToolRun Tool(const std::string& args) {
    return test::Db(args);
}

std::string Dir() {
    // The quotes keep a path with spaces together as one argument, as they do for the titles
    // below.
    return "'" + kFixture.string() + "'";
}

// The hand-written expected pages have LF line ends; the tool prints CR LF only.
void ExpectPage(const ToolRun& run, const char* expected) {
    EXPECT_EQ(run.status, 0);
    // Normalising must change nothing, which shows that the tool itself wrote CR LF. The next
    // check normalises only the expected file.
    EXPECT_EQ(run.out, NormalizeLines(run.out));
    EXPECT_EQ(run.out, NormalizeLines(ReadFileBytes(kFixture / expected)));
}

TEST(Tool, RenderScalesToTypedPortionsFirstRecipeOfThatTitle) {
    // The folder holds this title twice, as the name search at the end shows by printing it twice,
    // so the lookup has to settle on one of them.
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' 6"), "render_6.html");
}

TEST(Tool, RenderWithPortionsEqualToTheRecipesChoosesNone) {
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' 4"), "render_4.html");
    // Leaving the portions out, or giving zero or a negative number, gives the same page as the
    // recipe's own 4 portions; none of these is an error.
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa'"), "render_4.html");
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' 0"), "render_4.html");
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' -8"), "render_4.html");
}

TEST(Tool, ShoppingFillsOnlyItsTwoPlaceholders) {
    ExpectPage(Tool("shopping " + Dir() + " 'Zupa łatwa' 8"), "shopping_8.html");
}

TEST(Tool, MailPrintsSubjectThenBody) {
    const ToolRun run = Tool("mail " + Dir() + " 'Zupa łatwa' 8");
    EXPECT_EQ(run.status, 0);
    // Compared byte for byte without normalising, so mail_8.txt must itself hold the line ends the
    // tool prints.
    EXPECT_EQ(run.out, ReadFileBytes(kFixture / "mail_8.txt"));
}

TEST(Tool, UnknownTitleIsStatusOne) {
    for (const char* cmd : {"render", "shopping", "mail"}) {
        // The title must match whole and in the same case: neither the beginning "Zupa" nor the
        // lower-case spelling is accepted, unlike in the name search.
        EXPECT_EQ(Tool(std::string(cmd) + " " + Dir() + " 'Zupa'").status, 1) << cmd;
        EXPECT_EQ(Tool(std::string(cmd) + " " + Dir() + " 'zupa łatwa'").status, 1) << cmd;
    }
}

TEST(Tool, WrongArgumentsAreStatusTwo) {
    for (const char* cmd : {"render", "shopping", "mail"}) {
        // The three calls lack the folder, lack the title, and carry one argument too many after
        // the portions. Status 2 is for a malformed command line, status 1 for a well-formed one
        // that cannot be carried out.
        EXPECT_EQ(Tool(cmd).status, 2) << cmd;
        EXPECT_EQ(Tool(std::string(cmd) + " " + Dir()).status, 2) << cmd;
        EXPECT_EQ(Tool(std::string(cmd) + " " + Dir() + " a 1 2").status, 2) << cmd;
    }
}

TEST(Tool, KitchenFlagMeasuresTheScaledAmountsAnywhereAfterTheCommand) {
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' 7 --kitchen"), "render_7_kitchen.html");
    ExpectPage(Tool("render --kitchen " + Dir() + " 'Zupa łatwa' 7"), "render_7_kitchen.html");
}

TEST(Tool, HaveScalesByTheIngredientAndSaysSo) {
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' --have 'groch=3 szklanki'"),
               "render_have_3.html");
    // The amount on hand wins over typed portions.
    ExpectPage(Tool("render " + Dir() + " 'Zupa łatwa' 2 --have 'groch=3'"), "render_have_3.html");
}

TEST(Tool, HaveThatCannotScaleIsStatusOneWithNothingPrinted) {
    // In turn: an amount that is no number, a zero amount, a unit other than the recipe's, a name
    // that matches no ingredient line, and a value without "=". All are status 1, whereas --have
    // with no value after it is status 2.
    for (const char* have : {"groch=dużo", "groch=0", "groch=3 kg", "fasola=1", "groch"}) {
        const ToolRun run = Tool("render " + Dir() + " 'Zupa łatwa' --have '" + have + "'");
        EXPECT_EQ(run.status, 1) << have;
        EXPECT_EQ(run.out, "") << have;
    }
}

TEST(Tool, KitchenFlagOnTheListAndTheMailAndHaveOnlyOnThePage) {
    const ToolRun list = Tool("shopping " + Dir() + " 'Zupa łatwa' 7 --kitchen");
    EXPECT_EQ(list.status, 0);
    // Only a fragment is searched for here, so the rest of the list's layout is left to the
    // full-page comparison above.
    EXPECT_NE(list.out.find("<td>2 3/4</td>"), std::string::npos);
    const ToolRun mail = Tool("mail " + Dir() + " 'Zupa łatwa' 7 --kitchen");
    EXPECT_EQ(mail.status, 0);
    EXPECT_NE(mail.out.find("- 2 3/4  szklanki"), std::string::npos);
    // An option the command does not take, an option without its value and an unknown option all
    // count as wrong arguments.
    EXPECT_EQ(Tool("shopping " + Dir() + " 'Zupa łatwa' --have 'groch=3'").status, 2);
    EXPECT_EQ(Tool("render " + Dir() + " 'Zupa łatwa' --have").status, 2);
    EXPECT_EQ(Tool("render " + Dir() + " 'Zupa łatwa' --kuchnia").status, 2);
}

TEST(Tool, NeverWritesIntoTheFolder) {
    Tool("render " + Dir() + " 'Zupa łatwa' 6");
    Tool("shopping " + Dir() + " 'Zupa łatwa' 6");
    // The folder lies in the source tree, so a temp.html or notes left there by anything else
    // would fail this test as well.
    EXPECT_FALSE(std::filesystem::exists(kFixture / "data" / "temp.html"));
    EXPECT_FALSE(std::filesystem::exists(kFixture / "notes"));
}

// The typed name folds Polish letters as well: "ZUPA ŁATWA" and "zupa ł" find "Zupa łatwa".
TEST(Tool, SearchByNameFoldsPolishLetters) {
    for (const char* name : {"ZUPA \xC5\x81"
                             "ATWA",
                             "zupa \xC5\x82", "Zupa \xC5\x81"}) {
        // The search matches part of a title and prints one line per recipe, hence the same title
        // twice. Its lines end in a bare LF, unlike those of the pages.
        const ToolRun run = Tool("search " + Dir() + " --name '" + name + "'");
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, "Zupa \xC5\x82"
                           "atwa\nZupa \xC5\x82"
                           "atwa\n")
            << name;
    }
}

} // namespace
} // namespace solvarin
