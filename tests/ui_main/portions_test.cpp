// The portions box: the chosen number rescales the page file.

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "window_fixture.h"

namespace solvarin::test {
namespace {

constexpr const char* kChosenRow = "<tr><td>Wybrana liczba porcji:</td><td>";

class PortionsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const std::string lines =
            Ingredient("mąka", "1 1/2", "szklanka") + Ingredient("cukier", "1/4", "szklanka");
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") +
                                     Recipe("Racuchy", "4", Category("Desery") + lines) +
                                     Recipe("Sernik", "8", Category("Desery") + lines) +
                                     Recipe("Placki", "2 1/2", Category("Desery") + lines) +
                                     Recipe("Woda", "", Category("Desery") + lines) +
                                     "</przepisy>");
        Start();
        SelectRecipe("Racuchy");
        spin = Find<QSpinBox>("SpinEdit1");
    }

    std::string Page() const { return ReadFile("data/temp.html"); }
    bool Has(const std::string& text) const { return Page().find(text) != std::string::npos; }

    QSpinBox* spin = nullptr;
};

TEST_F(PortionsTest, ChosenPortionsRescaleTheQuantitiesAndShowTheRow) {
    ASSERT_EQ(spin->value(), 4);
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));

    spin->setValue(8);
    EXPECT_TRUE(Has("<tr><td>3</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_TRUE(Has("<tr><td>1/2</td><td>szklanki</td><td>cukier</td></tr>"));
    EXPECT_TRUE(Has(std::string(kChosenRow) + "8</td></tr>"));

    spin->setValue(4);
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));
}

TEST_F(PortionsTest, TypingZeroShowsTheQuantitiesAsWritten) {
    spin->setValue(8);
    QLineEdit* editor = spin->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0");
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));
}

TEST_F(PortionsTest, EachRecipeKeepsItsChoiceUntilTheBoxChanges) {
    spin->setValue(8);
    SelectRecipe("Sernik");
    EXPECT_EQ(spin->value(), 8);
    EXPECT_FALSE(Has(kChosenRow));
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));

    // Back to the first recipe: the box changes to 4, which resets its choice.
    SelectRecipe("Racuchy");
    EXPECT_EQ(spin->value(), 4);
    EXPECT_FALSE(Has(kChosenRow));
}

TEST_F(PortionsTest, FractionalPortionsAreChosenAsTheirWholePart) {
    SelectRecipe("Placki");
    EXPECT_EQ(spin->value(), 2);
    EXPECT_TRUE(Has(std::string(kChosenRow) + "2</td></tr>"));
    // 1 1/2 * 2 / (5/2) = 6/5
    EXPECT_TRUE(Has("<tr><td>1 1/5</td><td>szklanki</td><td>mąka</td></tr>"));
}

TEST_F(PortionsTest, RecipeWithoutPortionsDisablesTheBox) {
    SelectRecipe("Woda");
    EXPECT_EQ(spin->value(), 1);
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    SelectRecipe("Racuchy");
    EXPECT_TRUE(spin->isEnabled());
}

} // namespace
} // namespace solvarin::test
