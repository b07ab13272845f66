// solvarin-db shopping-plan and cook on a small collection with the delivered list template.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/text/text.h"
#include "core/text/text_file.h"
#include "plan_fixtures.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::W;

const std::filesystem::path kSource = SOLVARIN_SOURCE_DIR;
const std::filesystem::path kHere = kSource / "tests" / "plan";

using ToolRun = test::Result;

// A program folder of the fixture collection and the delivered template of the merged list.
class PlanTool : public testing::Test {
protected:
    PlanTool() {
        std::filesystem::copy_file(kHere / "tool" / "data" / "db1.xml",
                                   dir_.root() / "data" / "db1.xml");
        std::filesystem::copy_file(kSource / "data" / "szablon_lista.html",
                                   dir_.root() / "data" / "szablon_lista.html");
    }

    // The command on the fixture folder; the arguments are single-quoted for the shell.
    ToolRun Tool(const std::string& cmd, const std::string& args) const {
        return test::Db(cmd + " '" + dir_.root().string() + "' " + args);
    }

    test::TempFolder dir_;
};

const char* const kFourDishes =
    "'Naleśniki=2' 'Placki ziemniaczane=8' 'Racuchy=3' 'Pierogi ruskie=4'";

TEST_F(PlanTool, ShoppingPlanPrintsTheMergedPageAsTheNotebookGetsIt) {
    const ToolRun run = Tool("shopping-plan", std::string("--date 21-12-2026 ") + kFourDishes);
    EXPECT_EQ(run.status, 0);
    // The golden page is written by hand in UTF-8 with LF; the page is Windows-1250, CR LF.
    const std::string golden = ReadFileBytes(kHere / "golden" / "plan_4.html");
    EXPECT_EQ(run.out, NormalizeLines(Utf8ToCp1250(golden)));
    EXPECT_FALSE(std::filesystem::exists(dir_.root() / "data" / "temp.html"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.root() / "notes"));
}

TEST_F(PlanTool, ShoppingPlanKitchenAmountsOnlyWhenAsked) {
    const std::string exact = Tool("shopping-plan", kFourDishes).out;
    const std::string kitchen = Tool("shopping-plan", std::string("--kitchen ") + kFourDishes).out;
    const std::string flour = W("<tr><td>12 1/3</td><td>łyżki + 30 dag</td><td>mąki</td></tr>");
    const std::string measured = W("<tr><td>3/4</td><td>szklanki + 30 dag</td><td>mąki</td></tr>");
    EXPECT_NE(exact.find(flour), std::string::npos);
    EXPECT_NE(kitchen.find(measured), std::string::npos);
    // Counted as the page counts them, without "szt.".
    EXPECT_NE(kitchen.find("<tr><td>5</td><td></td><td>jajek</td>"), std::string::npos);
    EXPECT_EQ(kitchen.find(flour), std::string::npos);
}

TEST_F(PlanTool, ShoppingPlanRefusesWhatIsNoPlan) {
    struct Case {
        const char* args;
        int status;
    };
    const Case cases[] = {
        {"", 2},
        {"'Racuchy'", 2},
        {"'Racuchy=0'", 2},
        {"'Racuchy=1001'", 2},
        {"'Racuchy=2x'", 2},
        {"'=2'", 2},
        {"--date 31-02-2026 'Racuchy=2'", 2},
        {"'Racuchy=2' --date", 2},
        {"--kitchen", 2},
        {"--kitchen 'Racuchy=2' --date 01-01-2027", 0},
        {"'Racuchy=2' 'Bigos=4'", 1},
        {"'racuchy=2'", 1},
        {"'Racuchy=1000'", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tool("shopping-plan", c.args).status, c.status) << c.args;
}

// Portions the plan cannot hold are named with the limit they break, not only the usage.
TEST_F(PlanTool, ShoppingPlanSaysWhichPortionsLimitIsBroken) {
    struct Case {
        const char* entry;
        const char* said;
    };
    const Case cases[] = {
        {"Racuchy=1e18", "\u201E1e18\u201D"},
        {"Racuchy=0", "co najmniej 1"},
        {"Racuchy=-3", "co najmniej 1"},
        {"Racuchy=1001", "najwy\u017Cej 1000"},
        {"Racuchy=99999999999999999999", "najwy\u017Cej 1000"},
        {"Racuchy=2x", "\u201E2x\u201D"},
        {"Racuchy=", "\u201E\u201D"},
    };
    for (const Case& c : cases) {
        const test::Result run =
            test::RunShell(std::string("'") + SOLVARIN_DB + "' shopping-plan '" +
                           dir_.root().string() + "' '" + c.entry + "' 2>&1");
        EXPECT_EQ(run.status, 2) << c.entry;
        EXPECT_NE(run.out.find("Racuchy"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.entry << ": " << run.out;
    }
}

// A stored plan: the entries of the chosen days only, the week of --date by default; an entry
// written before plans had days counts as planned on the date; a recipe gone from the
// collection is named on the page, not an error.
TEST_F(PlanTool, ShoppingPlanFromAStoredPlanTakesTheChosenDays) {
    const std::filesystem::path plan = dir_.root() / "plan.txt";
    test::TempFolder::Write(plan, W("@a\t04-01-2027\tobiad\t2\tNaleśniki\r\n"
                                    "@b\t10-01-2027\t\t3\tRacuchy\r\n"
                                    "@c\t11-01-2027\tkolacja\t4\tPierogi ruskie\r\n"
                                    "8\tPlacki ziemniaczane\r\n"
                                    "@d\t05-01-2027\t\t1\tBigos\r\n"));
    const auto recipes = [this, &plan](const std::string& more) {
        const ToolRun run =
            Tool("shopping-plan", "--date 06-01-2027 --plan '" + plan.string() + "' " + more);
        EXPECT_EQ(run.status, 0) << more;
        std::string listed;
        for (const char* title : {"Naleśniki", "Racuchy", "Pierogi ruskie", "Placki ziemniaczane"})
            if (run.out.find(W(std::string("<tr><td>") + title + "</td>")) != std::string::npos)
                listed += std::string(title) + ";";
        const bool gone = run.out.find("<b>Bigos</b>") != std::string::npos;
        return listed + (gone ? "gone Bigos" : "");
    };
    EXPECT_EQ(recipes(""), "Naleśniki;Racuchy;Placki ziemniaczane;gone Bigos");
    EXPECT_EQ(recipes("--days 10-01-2027..11-01-2027"), "Racuchy;Pierogi ruskie;");
    EXPECT_EQ(recipes("--days 07-01-2027..09-01-2027"), "");
    EXPECT_EQ(recipes("--days 06-01-2027..06-01-2027"), "Placki ziemniaczane;");
    // The page of a stored plan is the page of the same entries named on the command line.
    EXPECT_EQ(Tool("shopping-plan",
                   "--date 06-01-2027 --plan '" + plan.string() + "' --days 10-01-2027..11-01-2027")
                  .out,
              Tool("shopping-plan", "--date 06-01-2027 'Racuchy=3' 'Pierogi ruskie=4'").out);
}

TEST_F(PlanTool, ShoppingPlanRefusesAStoredPlanItCannotUse) {
    const std::filesystem::path plan = dir_.root() / "plan.txt";
    const std::filesystem::path damaged = dir_.root() / "zly.txt";
    test::TempFolder::Write(plan, "2\tRacuchy\r\n");
    test::TempFolder::Write(damaged, "2\tRacuchy\r\n@x\tjutro\t\t2\tRacuchy\r\n");
    const std::string p = "--plan '" + plan.string() + "' ";
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {p, 0},
        {p + "--days 01-01-2027..31-12-2027", 0},
        {"--plan", 2},
        {p + "--days", 2},
        {p + "--days 10-01-2027..04-01-2027", 2},
        {p + "--days 04-01-2027", 2},
        {p + "'Racuchy=2'", 2},
        {"--days 04-01-2027..10-01-2027 'Racuchy=2'", 2},
        {"--plan '" + (dir_.root() / "brak.txt").string() + "'", 0},
        {"--plan '" + damaged.string() + "'", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tool("shopping-plan", c.args).status, c.status) << c.args;
    const test::Result said =
        test::RunShell(std::string("'") + SOLVARIN_DB + "' shopping-plan '" + dir_.root().string() +
                       "' --plan '" + damaged.string() + "' 2>&1");
    EXPECT_NE(said.out.find("jest uszkodzony (wiersz 2)"), std::string::npos) << said.out;
}

TEST_F(PlanTool, CookRanksByMissingIngredientsStaplesIgnored) {
    const ToolRun run = Tool("cook", "--have mąka jajko mleko");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Naleśniki\tniczego nie brakuje\n"
                       "Racuchy\tbrakuje 1: jabłko\n"
                       "Placki ziemniaczane\tbrakuje 2: ziemniaki, cebula\n");
    // The cook's own staples replace the default ones: sugar now counts.
    EXPECT_EQ(Tool("cook", "--have jabłko --staple sól").out,
              "Racuchy\tbrakuje 4: mąka, mleko, jajko, cukier\n");
    EXPECT_EQ(Tool("cook", "").status, 2);
    EXPECT_EQ(Tool("cook", "--have").status, 2);
}

} // namespace
} // namespace solvarin
