// The portions box: the chosen number rescales the page file.

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

// Drives the portions box of the main window and reads the result from data/temp.html. The fixture
// writes four recipes, starts the window and selects Racuchy; the tests then change the box or the
// recipe and look into the page file at once, so they rely on it being rewritten before those
// calls return. A row beginning with this constant marks a page scaled to a chosen number, and a
// page without it has the quantities as written. The typing fixture reuses this setup but works
// the box through key and focus events.
constexpr const char* kChosenRow = "<tr><td>Wybrana liczba porcji:</td><td>";

class PortionsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // All four recipes share these two lines, so their quantities differ only through the
        // portions: 4, 8, 2 1/2 and none.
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

    // Reads the file again at each call, so two checks in a row see the page as it stands at that
    // moment.
    std::string Page() const { return ReadFile("data/temp.html"); }
    bool Has(const std::string& text) const { return Page().find(text) != std::string::npos; }

    QSpinBox* spin = nullptr;
};

TEST_F(PortionsTest, ChosenPortionsRescaleTheQuantitiesAndShowTheRow) {
    ASSERT_EQ(spin->value(), 4);
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));

    // 8 portions of a recipe for 4 double everything: 1 1/2 becomes 3 and 1/4 becomes 1/2.
    spin->setValue(8);
    EXPECT_TRUE(Has("<tr><td>3</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_TRUE(Has("<tr><td>1/2</td><td>szklanki</td><td>cukier</td></tr>"));
    EXPECT_TRUE(Has(std::string(kChosenRow) + "8</td></tr>"));

    // The recipe's own number is no choice: the factor is 1 again and the row goes away.
    spin->setValue(4);
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));
}

TEST_F(PortionsTest, TypingZeroShowsTheQuantitiesAsWritten) {
    spin->setValue(8);
    // The text goes straight into the box's line editor, because setValue would first bring the
    // number within the box's range.
    QLineEdit* editor = spin->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0");
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    EXPECT_FALSE(Has(kChosenRow));
}

TEST_F(PortionsTest, EachRecipeKeepsItsChoiceUntilTheBoxChanges) {
    spin->setValue(8);
    SelectRecipe("Sernik");
    // Sernik is written for 8 and the box already stands at 8, so its value does not change on the
    // way and the page is as written.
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
    // The box holds whole numbers, so 2 1/2 becomes 2. That differs from the recipe's own number,
    // so merely selecting it gives a scaled page with the row.
    EXPECT_EQ(spin->value(), 2);
    EXPECT_TRUE(Has(std::string(kChosenRow) + "2</td></tr>"));
    // 1 1/2 * 2 / (5/2) = 6/5
    EXPECT_TRUE(Has("<tr><td>1 1/5</td><td>szklanki</td><td>mąka</td></tr>"));
}

TEST_F(PortionsTest, RecipeWithoutPortionsDisablesTheBox) {
    SelectRecipe("Woda");
    // Without portions there is nothing to scale from: the box falls back to 1, and that 1 must
    // not be taken as a choice.
    EXPECT_EQ(spin->value(), 1);
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_TRUE(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"));
    SelectRecipe("Racuchy");
    // The disabled state belongs to the recipe shown and must not stick to the box.
    EXPECT_TRUE(spin->isEnabled());
}

// Typed by a cook: whatever is typed, once the box is left the page is at the number shown.
class PortionsTypingTest : public PortionsTest {
protected:
    void SetUp() override {
        PortionsTest::SetUp();
        QApplication::setActiveWindow(window.get());
        // The box can have the keyboard focus only in an active window. If the wait fails, the
        // fatal assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Editor() const { return spin->findChild<QLineEdit*>(); }

    void Type(const QString& text) {
        spin->setFocus(Qt::TabFocusReason);
        spin->selectAll();
        // With the old number selected, the first key replaces it; an empty text has no key to
        // send, so Backspace deletes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(spin, Qt::Key_Backspace);
        else
            QTest::keyClicks(spin, text);
    }

    // The number of the chosen-portions row, or "" when the page is as written.
    std::string ChosenRow() const {
        const std::string page = Page();
        const std::size_t at = page.find(kChosenRow);
        if (at == std::string::npos)
            return "";
        // Takes what stands between the constant and the next tag: "8" from a row ending in
        // "8</td></tr>".
        const std::size_t from = at + std::string(kChosenRow).size();
        return page.substr(from, page.find('<', from) - from);
    }
};

TEST_F(PortionsTypingTest, LeavingTheBoxSettlesOnTheNumberThePageIsAt) {
    const struct {
        const char* typed;
        const char* typedRow; // while the box still has the focus
        const char* shown;    // after Tab
        const char* row;
    } cases[] = {
        {"6", "6", "6", "6"},
        {"0", "", "4", ""},               // as written, which is the recipe's own 4
        {"1500", "1500", "1000", "1000"}, // taken as typed, then brought within the limits
        {"", "1", "1", "1"},              // an empty box reads as 1, and then shows it
        {"-2", "", "4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the box and the page at a chosen 6 before each case, so nothing is carried over
        // from the case before.
        spin->setValue(6);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Editor()->text(), QString::fromLatin1(c.typed)) << "every key is taken";
        EXPECT_EQ(ChosenRow(), c.typedRow);
        QTest::keyClick(spin, Qt::Key_Tab);
        EXPECT_FALSE(spin->hasFocus());
        EXPECT_EQ(Editor()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(ChosenRow(), c.row);
        // The two must go together: 1 1/2 stands on the page exactly when there is no row. At 6
        // portions, for instance, it would be 2 1/4.
        EXPECT_EQ(Has("<tr><td>1 1/2</td><td>szklanki</td><td>mąka</td></tr>"),
                  std::string(c.row).empty());
    }
}

TEST_F(PortionsTypingTest, EnterSettlesTheBoxToo) {
    Type("2000");
    // Enter has to bring 2000 down to the limit of 1000 on the page as well, without the focus
    // leaving the box.
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Editor()->text(), "1000");
    EXPECT_EQ(ChosenRow(), "1000");
}

} // namespace
} // namespace solvarin::test
