// Cooking mode on the delivered collection: every recipe gives steps, and every duration a
// description names with a number in digits is found in its step (a timer, or a wait for the
// day-scale ones).

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cooking/cooking_steps.h"
#include "core/cooking/durations.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

bool Letter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || u >= 0x80;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a lowered word names a unit of time (any of its forms).
bool TimeWord(std::string_view w) {
    if (w == "h")
        return true;
    for (const char* stem : {"sek", "min", "godz", "kwadrans", "dni", "tydz", "tyg", "dob"})
        if (w.substr(0, std::string_view(stem).size()) == stem)
            return true;
    return false;
}

// Byte offsets of the numbers in digits ("20", "1,5", "10-12", "1 1/2") that a time word
// follows: each names a duration.
std::vector<std::size_t> NamedDurations(std::string_view step) {
    const std::string low = Cp1250Lower(step);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < low.size(); ++i) {
        if (!Digit(low[i]) || (i > 0 && (Digit(low[i - 1]) || Letter(low[i - 1]))))
            continue;
        std::size_t j = i;
        while (j < low.size() && (Digit(low[j]) || std::string_view(",./-\x96 ").find(low[j]) !=
                                                       std::string_view::npos))
            ++j;
        std::size_t end = j;
        while (end < low.size() && Letter(low[end]))
            ++end;
        if (end > j && TimeWord(std::string_view(low).substr(j, end - j)))
            at.push_back(i);
        i = j;
    }
    return at;
}

TEST(DeliveredCollectionCooking, EveryRecipeGivesStepsAndEveryNamedDurationIsFound) {
    std::size_t steps = 0, timers = 0, waits = 0, named = 0, timed = 0;
    for (const TPrzepis& recipe : test::DeliveredCollection().przepisy) {
        const std::vector<std::string> recipeSteps = RecipeSteps(recipe);
        EXPECT_FALSE(recipeSteps.empty()) << Cp1250ToUtf8(recipe.tytul);
        bool any = false;
        for (const std::string& step : recipeSteps) {
            ++steps;
            const std::vector<FoundDuration> found = FindDurations(step);
            for (const FoundDuration& d : found)
                ++(d.wait ? waits : timers);
            any = any || !found.empty();
            for (std::size_t pos : NamedDurations(step)) {
                ++named;
                bool covered = false;
                for (const FoundDuration& d : found)
                    covered = covered || (pos >= d.begin && pos < d.begin + d.length);
                EXPECT_TRUE(covered)
                    << Cp1250ToUtf8(recipe.tytul) << ": " << Cp1250ToUtf8(step.substr(pos, 40));
            }
        }
        timed += any ? 1 : 0;
    }
    std::cout << test::DeliveredCollection().przepisy.size() << " recipes, " << steps << " steps, "
              << timers << " timers and " << waits << " waits found; " << named
              << " durations named in digits; " << timed << " recipes with a duration\n";
}

} // namespace
} // namespace solvarin
