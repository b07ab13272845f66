// The recipe page of the window with a template asking for {wartosci}: a portion's nutrition
// from the folder's table, the same at any chosen portions.

#include <QSpinBox>

#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

class NutritionPageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // 1 1/2 szklanki of 140 g flour (300 kcal in 100 g) for 4 portions: 157.5 kcal each.
        const std::string lines =
            Ingredient("mąka", "1 1/2", "szklanka") + Ingredient("sól", "", "");
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                     Recipe("Racuchy", "4", Category("Desery") + lines) +
                                     "</przepisy>");
        WriteFile("data/szablon.html", "<h1>{title}</h1>\n{skladniki}\n{wartosci}\n");
        WriteFile("data/wartosci.txt",
                  "mąka\t300\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\tszklanka=140\tgluten\t\tx\n"
                  "sól\t0\t0\t0\t0\t0\t0\t0\t100\t100\t100\t\t\t\tx\n");
        Start();
        SelectRecipe("Racuchy");
    }

    std::string Page() const { return ReadFile("data/temp.html"); }
    bool Has(const std::string& text) const { return Page().find(text) != std::string::npos; }
};

TEST_F(NutritionPageTest, ThePageShowsOnePortionsNutritionAtAnyPortions) {
    EXPECT_TRUE(PageText().contains(QStringLiteral("Wartość odżywcza porcji")));
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
    EXPECT_TRUE(Has("Alergeny: gluten"));
    EXPECT_TRUE(Has("bez: sól"));
    Find<QSpinBox>("SpinEdit1")->setValue(10);
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
}

TEST_F(NutritionPageTest, WithoutTheTableThePageStillShowsWithoutTheBlock) {
    std::filesystem::remove(Path("data/wartosci.txt"));
    Find<QSpinBox>("SpinEdit1")->setValue(6);
    EXPECT_FALSE(Has("kcal"));
    EXPECT_TRUE(Has("<h1>Racuchy</h1>"));
}

} // namespace
} // namespace solvarin::test
