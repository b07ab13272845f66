// The recipe page of the window with a template asking for {wartosci}: a portion's nutrition
// from the folder's table, the same at any chosen portions; the switch that empties it; the
// table read once per loading.

#include <QAction>
#include <QMenu>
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
    QAction* Switch() const { return Find<QAction>("Wartosciodzywcze1"); }
    void Restart() {
        Stop();
        Start();
        SelectRecipe("Racuchy");
    }
};

constexpr const char* kWithoutBlock = "<h1>Racuchy</h1>\r\n";

TEST_F(NutritionPageTest, ThePageShowsOnePortionsNutritionAtAnyPortions) {
    EXPECT_TRUE(PageText().contains(QStringLiteral("Wartość odżywcza porcji")));
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
    EXPECT_TRUE(Has("Alergeny: gluten"));
    EXPECT_TRUE(Has("bez: sól"));
    Find<QSpinBox>("SpinEdit1")->setValue(10);
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
}

// The table is read when the collection is: a table missing at the start leaves every page
// without the block.
TEST_F(NutritionPageTest, WithoutTheTableThePageStillShowsWithoutTheBlock) {
    std::filesystem::remove(Path("data/wartosci.txt"));
    Restart();
    Find<QSpinBox>("SpinEdit1")->setValue(6);
    EXPECT_FALSE(Has("kcal"));
    EXPECT_TRUE(Has("<h1>Racuchy</h1>"));
}

TEST_F(NutritionPageTest, TheTableIsReadOnceWhenTheCollectionIsLoaded) {
    // Another table written while the program runs is not read for each page...
    WriteFile("data/wartosci.txt",
              "mąka\t600\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\tszklanka=140\tgluten\t\tx\n");
    Find<QSpinBox>("SpinEdit1")->setValue(6);
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
    // ...and neither is a table gone meanwhile.
    std::filesystem::remove(Path("data/wartosci.txt"));
    Find<QSpinBox>("SpinEdit1")->setValue(2);
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
    WriteFile("data/wartosci.txt",
              "mąka\t600\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\tszklanka=140\tgluten\t\tx\n");
    Restart();
    EXPECT_TRUE(Has("<td class=\"wartosc\">315 kcal</td>")) << Page();
}

TEST_F(NutritionPageTest, TheSwitchIsOnByDefaultInTheRecipeMenuAfterKitchenAmounts) {
    ASSERT_TRUE(Switch()->isCheckable());
    EXPECT_TRUE(Switch()->isChecked());
    EXPECT_EQ(Switch()->text(), QStringLiteral("&Wartości odżywcze"));
    const QList<QAction*> items = Find<QMenu>("Przepis1")->actions();
    const qsizetype at = items.indexOf(Switch());
    ASSERT_GT(at, 0);
    EXPECT_EQ(items[at - 1]->objectName(), "Miarykuchenne1");
}

TEST_F(NutritionPageTest, TheSwitchEmptiesThePlaceholderAtOnceAndBringsItBack) {
    const std::string with = Page();
    Switch()->trigger();
    EXPECT_FALSE(Switch()->isChecked());
    EXPECT_FALSE(PageText().contains(QStringLiteral("Wartość odżywcza porcji")));
    EXPECT_FALSE(Has("kcal"));
    // The placeholder emptied and nothing else changed.
    EXPECT_NE(Page().find(kWithoutBlock), std::string::npos) << Page();
    EXPECT_EQ(Page().find("{wartosci}"), std::string::npos);
    Switch()->trigger();
    EXPECT_EQ(Page(), with);
}

TEST_F(NutritionPageTest, TheSwitchIsRememberedAcrossStarts) {
    Switch()->trigger();
    Restart();
    EXPECT_FALSE(Switch()->isChecked());
    EXPECT_FALSE(Has("kcal"));
    Switch()->trigger();
    Restart();
    EXPECT_TRUE(Switch()->isChecked());
    EXPECT_TRUE(Has("<td class=\"wartosc\">158 kcal</td>")) << Page();
}

} // namespace
} // namespace solvarin::test
