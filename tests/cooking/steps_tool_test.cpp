// solvarin-db steps on a small program folder: the whole output against hand-checked files.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "text/text_file.h"

namespace solvarin {
namespace {

const std::filesystem::path kFixture =
    std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "cooking" / "tool";

struct ToolRun {
    int status = -1;
    std::string out;
};

// Arguments are single-quoted for the shell; none of the fixtures' contain a quote.
ToolRun Steps(const std::string& args) {
    const std::string cmd = std::string("'") + SOLVARIN_DB + "' steps '" + kFixture.string() +
                            "' " + args + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        run.out.append(buf, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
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
