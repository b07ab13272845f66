// solvarin-db steps on a small program folder: the whole output against hand-checked files.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/text/text_file.h"
#include "tests/support/run_db.h"

namespace solvarin {
namespace {

const std::filesystem::path kFixture =
    std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "cooking" / "tool";

using ToolRun = test::Result;

// steps on the fixture folder; the arguments are single-quoted for the shell.
ToolRun Steps(const std::string& args) {
    return test::Db("steps '" + kFixture.string() + "' " + args);
}

TEST(StepsTool, StepsTimersAndWaitsInUtf8WithAmountsAtThePortions) {
    const ToolRun run = Steps("'Fasola po bretońsku' 8");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadFileBytes(kFixture / "steps_8.txt"));
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(StepsTool, KitchenAmountsWhenAsked) {
    const ToolRun run = Steps("'Fasola po bretońsku' 2 --kitchen");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadFileBytes(kFixture / "steps_2_kitchen.txt"));
}

TEST(StepsTool, ARecipeWithoutDescriptionHasNoSteps) {
    const ToolRun run = Steps("'Bez opisu'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(StepsTool, UnknownTitleIsOneAndWrongArgumentsTwo) {
    EXPECT_EQ(Steps("'Fasola'").status, 1);
    EXPECT_EQ(Steps("").status, 2);
    EXPECT_EQ(Steps("'Bez opisu' 2 3").status, 2);
    EXPECT_EQ(Steps("'Bez opisu' --have 'fasola=1 szklanka'").status, 2);
}

} // namespace
} // namespace solvarin
