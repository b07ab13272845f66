// Cooking mode on every recipe of the delivered collection: it opens with the recipe's steps,
// and each step shows one button for every pause it names that must be timed (not a wait of a
// day, not an optional one).
#include "ui/cooking/cooking_window.h"

#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "core/cooking/cooking_steps.h"
#include "core/cooking/step_pauses.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

TEST(CookingDeliveredCollection, EveryRecipeOpensWithItsStepsAndATimerButtonPerDuration) {
    const TKolekcja& kolekcja = test::DeliveredCollection();
    ASSERT_FALSE(kolekcja.przepisy.empty());
    for (const TPrzepis& recipe : kolekcja.przepisy) {
        const std::string title = Cp1250ToUtf8(recipe.tytul);
        CookingWindow::Options options;
        options.keepScreenAwake = false;
        CookingWindow window(recipe, kolekcja, options);
        const std::vector<std::string> steps = RecipeSteps(recipe);
        ASSERT_GT(window.StepCount(), 0) << title;
        ASSERT_EQ(window.StepCount(), static_cast<int>(steps.size())) << title;
        for (const std::string& step : steps) {
            std::size_t timed = 0;
            for (const StepPause& p : StepPauses(step))
                timed += p.duration.wait || p.optional ? 0 : 1;
            EXPECT_EQ(window.findChildren<QPushButton*>(QRegularExpression("^StepTimer")).size(),
                      static_cast<qsizetype>(timed))
                << title << ": " << Cp1250ToUtf8(step);
            window.NextStep();
        }
    }
}

} // namespace
} // namespace solvarin
