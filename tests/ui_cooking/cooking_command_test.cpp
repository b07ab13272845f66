// "Gotuj" from the main window: the menu item, F11 and the strip's button open cooking mode.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "cooking/cooking_window.h"
#include "window_fixture.h"

namespace solvarin::test {
namespace {

class CookingCommandTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml",
                      std::string(kUnits) + "<przepisy>" +
                          Recipe("Kasza", "2",
                                 Category("Obiady") + Ingredient("kasza", "1", "szklanka") +
                                     "<opis>Kaszę wsyp do wrzątku.<br/>Gotuj kasza 15 minut."
                                     "</opis>") +
                          "</przepisy>");
    }

    // The command as F11 gives it: the action that holds that shortcut.
    void PressF11() {
        QAction* gotuj = Find<QAction>("Gotuj1");
        ASSERT_NE(gotuj, nullptr);
        EXPECT_EQ(gotuj->shortcut(), QKeySequence(Qt::Key_F11));
        gotuj->trigger();
    }

    Tcookingfrm* Cooking() const { return qobject_cast<Tcookingfrm*>(window->CookingWindow()); }
};

TEST_F(CookingCommandTest, F11OpensTheCurrentRecipeFullScreenOnceAndEscCloses) {
    Start();
    SelectRecipe("Kasza");
    ASSERT_EQ(Cooking(), nullptr);
    PressF11();
    Tcookingfrm* cooking = Cooking();
    ASSERT_NE(cooking, nullptr);
    EXPECT_TRUE(cooking->isFullScreen());
    EXPECT_EQ(cooking->StepCount(), 2);
    EXPECT_EQ(cooking->findChild<QLabel*>("StepCounter")->text(), "krok 1 z 2");
    Find<QAction>("Gotuj1")->trigger();
    EXPECT_EQ(Cooking(), cooking) << "a second command brings the same window forward";
    QTest::keyClick(cooking, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Cooking(), nullptr);
}

TEST_F(CookingCommandTest, TheMenuItemAndTheStripButtonAreThere) {
    Start();
    SelectRecipe("Kasza");
    auto* menu = Find<QMenu>("Przepis1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(Find<QAction>("Gotuj1")));
    auto* button = Find<QToolButton>("SpeedButton10");
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(Cooking(), nullptr);
    EXPECT_TRUE(Cooking()->findChild<QLabel*>("Ingredients")->text().contains("1 szklanka"));
    Cooking()->close();
}

TEST_F(CookingCommandTest, TheChosenPortionsScaleTheAmounts) {
    Start();
    SelectRecipe("Kasza");
    Find<QSpinBox>("SpinEdit1")->setValue(4);
    PressF11();
    ASSERT_NE(Cooking(), nullptr);
    const QString ingredients = Cooking()->findChild<QLabel*>("Ingredients")->text();
    EXPECT_TRUE(ingredients.contains("2 szklanki")) << ingredients.toStdString();
    Cooking()->close();
}

} // namespace
} // namespace solvarin::test
