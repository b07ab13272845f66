// "Gotuj" from the main window: the menu item, F11 and the strip's button open cooking mode.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "tests/ui_support/window_fixture.h"
#include "ui/cooking/cooking_window.h"

namespace solvarin::test {
namespace {

// Runs cooking mode from the main window against a small database with one recipe, and checks how
// it opens, moves, asks before leaving and closes. A test calls Start and SelectRecipe, then
// PressF11 or another command; after that Press sends keys to the focused widget, and Cooking
// finds the open window or gives null. Questions to the user go through desktop, which holds the
// prepared answers and records the messages shown.
class CookingCommandTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The tests count on this recipe's numbers: the two <br/> make three steps, the second
        // step is the one with 15 minutes to time, and one glass is meant for 2 portions.
        WriteDatabase("db1.xml",
                      std::string(kUnits) + "<przepisy>" +
                          Recipe("Kasza", "2",
                                 Category("Obiady") + Ingredient("kasza", "1", "szklanka") +
                                     "<opis>Kaszę wsyp do wrzątku.<br/>Gotuj kasza 15 minut."
                                     "<br/>Odstaw na kwadrans.</opis>") +
                          "</przepisy>");
    }

    // F11 pressed on the main window, as the cook does; cooking mode then holds the keys.
    void PressF11() {
        // Offscreen, nothing activates a window on its own.
        QApplication::setActiveWindow(window.get());
        // An ASSERT in a helper leaves just the helper, so tests that go on to use the window
        // check Cooking() again themselves.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F11);
        ASSERT_NE(Cooking(), nullptr);
        // The cooking window asks to be the active one; the platform grants it in its turn.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Cooking(); }));
    }

    // A key pressed where the keyboard's focus is, which must be in cooking mode.
    void Press(Qt::Key key) {
        // Sending the key to the focused widget, not straight to the window, also proves that
        // cooking mode took the keyboard from the main window.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->window(), Cooking()) << focused->objectName().toStdString();
        QTest::keyClick(focused, key);
    }

    // Needs cooking mode to be open, as the pointer is used unchecked.
    QString Counter() const { return Cooking()->findChild<QLabel*>("StepCounter")->text(); }

    CookingWindow* Cooking() const { return qobject_cast<CookingWindow*>(window->CookingWindow()); }
};

TEST_F(CookingCommandTest, F11OpensTheCurrentRecipeFullScreenOnceAndEscCloses) {
    Start();
    SelectRecipe("Kasza");
    ASSERT_EQ(Cooking(), nullptr);
    PressF11();
    CookingWindow* cooking = Cooking();
    ASSERT_NE(cooking, nullptr);
    EXPECT_TRUE(cooking->isFullScreen());
    EXPECT_EQ(cooking->StepCount(), 3);
    EXPECT_EQ(cooking->findChild<QLabel*>("StepCounter")->text(), "krok 1 z 3");
    Find<QAction>("Gotuj1")->trigger();
    EXPECT_EQ(Cooking(), cooking) << "a second command brings the same window forward";
    Press(Qt::Key_Escape);
    // An object given to deleteLater stays alive until its delete event is handled. No event loop
    // runs here, so the test handles those events itself before it expects null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Cooking(), nullptr);
}

TEST_F(CookingCommandTest, TheStepKeysGoForwardAndBackWithinTheEnds) {
    Start();
    SelectRecipe("Kasza");
    PressF11();
    struct Move {
        Qt::Key key;
        const char* counter;
    };
    // Each row starts where the row before ended. The second key in a row at step 3, and again at
    // step 1, shows that the counter stops at the ends and does not wrap round.
    for (const Move& m : {Move{Qt::Key_Space, "krok 2 z 3"}, Move{Qt::Key_Right, "krok 3 z 3"},
                          Move{Qt::Key_PageDown, "krok 3 z 3"}, Move{Qt::Key_Left, "krok 2 z 3"},
                          Move{Qt::Key_PageUp, "krok 1 z 3"}, Move{Qt::Key_PageUp, "krok 1 z 3"},
                          Move{Qt::Key_PageDown, "krok 2 z 3"}}) {
        Press(m.key);
        EXPECT_EQ(Counter(), m.counter) << m.key;
    }
}

TEST_F(CookingCommandTest, StoppingOrLeavingARunningTimerAsksFirstAndNoKeepsIt) {
    Start();
    SelectRecipe("Kasza");
    PressF11();
    // The first step names no time, so the test must move to the second before key 1 can start a
    // timer.
    Press(Qt::Key_Space);
    Press(Qt::Key_1);
    ASSERT_EQ(Cooking()->Timers().Timers().size(), 1u);
    Press(Qt::Key_Right);
    EXPECT_EQ(Counter(), "krok 3 z 3") << "the timer runs on while the cook moves";
    // One answer for each question, in order: No to stopping the timer from its strip, No to the
    // first Esc, Yes to the second Esc.
    desktop->answers = {QMessageBox::No, QMessageBox::No, QMessageBox::Yes};
    Cooking()->findChild<QPushButton*>("RunningTimer1")->click();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages[0].text.contains("minutnik"));
    EXPECT_EQ(Cooking()->Timers().Timers().size(), 1u) << "No keeps the timer";
    Press(Qt::Key_Escape);
    ASSERT_EQ(desktop->messages.size(), 2u);
    EXPECT_TRUE(desktop->messages[1].text.contains("Minutniki"));
    EXPECT_EQ(desktop->messages[1].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(desktop->messageParents[1], Cooking())
        << "the question stands over cooking mode, not the main window brought in front of it";
    ASSERT_NE(Cooking(), nullptr);
    EXPECT_TRUE(Cooking()->isVisible()) << "No keeps cooking";
    Press(Qt::Key_Escape);
    EXPECT_EQ(desktop->messages.size(), 3u);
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
    // Set before F11, so that the window opens with it: 4 portions of a recipe for 2 double one
    // glass to two, and the unit changes its form from szklanka to szklanki.
    Find<QSpinBox>("SpinEdit1")->setValue(4);
    PressF11();
    ASSERT_NE(Cooking(), nullptr);
    const QString ingredients = Cooking()->findChild<QLabel*>("Ingredients")->text();
    EXPECT_TRUE(ingredients.contains("2 szklanki")) << ingredients.toStdString();
    Cooking()->close();
}

} // namespace
} // namespace solvarin::test
