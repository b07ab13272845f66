// Every command from the keyboard: accelerators of the buttons and shortcuts of the menu.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "tests/ui_support/mnemonics.h"
#include "tests/ui_support/test_environment.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/focus_marker.h"

namespace solvarin::test {
namespace {

// Sends key events to a running main window and checks what they cause: files saved, calls
// recorded by desktop, panes and tabs switched, and the widget left with the focus. KeyboardTest
// starts the window and makes it active, and its Press sends shortcuts to the window as a whole.
// TabWalkTest adds Walk, which tabs from control to control and names each stop through
// FocusedPart. Focus carries over from one step to the next, so a walk depends on where the focus
// was put before it.
class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        Start();
        // Offscreen, nothing activates a window on its own.
        QApplication::setActiveWindow(window.get());
        // Only an active window gives a widget the keyboard focus, so the tests can't tell
        // anything without this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The key goes to the window, whichever control has the focus. QTest offers it to the
    // shortcuts before delivering it as a plain key press, which is how accelerators and menu
    // shortcuts get to run.
    void Press(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window.get(), Qt::Key(key), modifiers);
        // A button's accelerator clicks it after its short press animation.
        EXPECT_TRUE(WaitForButtonAnimations(*window));
    }
};

TEST_F(KeyboardTest, SaveFromTheButtonAcceleratorAndTheMenuShortcut) {
    desktop->saveName = QString::fromStdString(Path("a").string());
    Press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(Exists("a.html"));
    // A new name, so that the second check can't pass on the file left by the first command.
    // Neither name has an extension, yet the files looked for end in .html.
    desktop->saveName = QString::fromStdString(Path("b").string());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exists("b.html"));
}

TEST_F(KeyboardTest, PrintSendCommentAndNotebook) {
    Press(Qt::Key_P, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::AltModifier);
    // Counts both presses together: one print from Ctrl+P and one from Alt+D.
    EXPECT_EQ(desktop->prints, 2);

    Press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(desktop->urls.size(), 1u);
    EXPECT_EQ(desktop->urls[0].scheme(), "mailto");

    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 150);

    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
}

// The control that holds the focus, by the name of the window's part it belongs to.
QString FocusedPart(const QWidget* window) {
    static const QStringList kParts = {
        "SpeedButton1",  "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
        "Image10",       "PageControl1", "ListView1",    "SpeedButton2", "ListBox1",
        "ListView2",     "SpinEdit1",    "CheckBox1",    "SpeedButton8", "SpeedButton9",
        "SpeedButton10", "SpeedButton7", "WebBrowser1",  "komentarz"};
    // Climbs from the focused widget through its parents, since the focus often sits on an inner
    // widget, such as the tab bar of a QTabWidget. The nearest listed name wins, so a part nested
    // inside another is reported as itself.
    for (const QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
        if (kParts.contains(w->objectName()))
            return w->objectName();
    return QStringLiteral("(none)");
}

// Checks the tab order as a closed ring: a walk starts on one part and must come back to it.
class TabWalkTest : public KeyboardTest {
protected:
    // Presses Tab (or Shift+Tab) until the focus is back where it started; the parts passed,
    // a part that keeps the focus for several presses (the page's links) named once.
    QStringList Walk(bool forward) {
        QStringList parts;
        const QString start = FocusedPart(window.get());
        // The limit turns a focus that never returns into a failure instead of an endless loop. It
        // must stay above the longest ring, 17 parts plus the extra presses spent on links in the
        // page.
        for (int press = 0; press < 60; ++press) {
            QWidget* focused = QApplication::focusWidget();
            EXPECT_NE(focused, nullptr);
            // ASSERT macros need a function returning void, so the loop is left by hand and ends
            // in the failure below.
            if (!focused)
                break;
            // isVisible() alone would accept a control squeezed to zero size.
            EXPECT_TRUE(focused->isVisible() && focused->width() > 0 && focused->height() > 0)
                << "invisible stop: " << focused->objectName().toStdString();
            // Every stop is framed where the cook can see it.
            const auto* marker = window->findChild<FocusMarker*>();
            // geometry() is relative to the marker's parent while rect() starts at 0,0, so the
            // marker has to lie at its parent's origin and cover the control's full size.
            EXPECT_TRUE(marker && marker->isVisible() && marker->Framed() == focused &&
                        marker->geometry() == focused->rect())
                << "no visible focus: " << focused->objectName().toStdString();
            const QString part = FocusedPart(window.get());
            if (parts.isEmpty() || parts.back() != part)
                parts << part;
            if (forward)
                QTest::keyClick(focused, Qt::Key_Tab);
            else
                QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            // Returning before the start is added again keeps it in the list once. The first press
            // is exempt, so a Tab that has not yet left the starting part doesn't count as a full
            // round. The page can hold the focus for several presses, so being on it doesn't prove
            // a round; start a walk elsewhere.
            if (press > 0 && FocusedPart(window.get()) == start && start != "WebBrowser1")
                return parts;
        }
        ADD_FAILURE() << "trapped: " << parts.join(' ').toStdString();
        return parts;
    }

    // A backward walk begins on the same part as the forward one, so a plain reversal isn't
    // enough. For A B C it gives C B A, and moving the last to the front gives A C B.
    QStringList Reversed(QStringList parts) {
        std::reverse(parts.begin(), parts.end());
        parts.push_front(parts.takeLast());
        return parts;
    }
};

TEST_F(TabWalkTest, TabGoesThroughEveryShownControlInShownOrderAndBack) {
    Find<QWidget>("SpeedButton1")->setFocus(Qt::TabFocusReason);
    const QStringList recipes = {"SpeedButton1", "SpeedButton3",  "SpeedButton4", "SpeedButton5",
                                 "SpeedButton6", "Image10",       "PageControl1", "ListView1",
                                 "ListView2",    "SpinEdit1",     "CheckBox1",    "SpeedButton8",
                                 "SpeedButton9", "SpeedButton10", "SpeedButton7", "WebBrowser1"};
    EXPECT_EQ(Walk(true), recipes);
    // The forward walk ended on SpeedButton1, so this one starts there without setting the focus
    // again.
    EXPECT_EQ(Walk(false), Reversed(recipes));

    // The comment box shown: it follows the page.
    Press(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(FocusedPart(window.get()), "komentarz");
    Find<QWidget>("SpeedButton1")->setFocus(Qt::TabFocusReason);
    QStringList withComment = recipes;
    withComment << "komentarz";
    EXPECT_EQ(Walk(true), withComment);
    EXPECT_EQ(Walk(false), Reversed(withComment));

    // The notebook tab: its delete button and list take the place of the category list.
    Press(Qt::Key_T, Qt::AltModifier);
    Press(Qt::Key_N, Qt::AltModifier);
    Find<QWidget>("SpeedButton1")->setFocus(Qt::TabFocusReason);
    // Built from recipes, not withComment, because the second Alt+T has hidden the comment box
    // again.
    QStringList notebook = recipes;
    notebook.replace(notebook.indexOf("ListView1"), "SpeedButton2");
    notebook.insert(notebook.indexOf("SpeedButton2") + 1, "ListBox1");
    notebook.removeOne("SpinEdit1"); // disabled while the notebook is shown
    EXPECT_EQ(Walk(true), notebook);
    EXPECT_EQ(Walk(false), Reversed(notebook));
}

TEST_F(TabWalkTest, TheHiddenCommentBoxTakesNoKeys) {
    auto* comment = Find<QWidget>("komentarz");
    ASSERT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 0);
    // When shown, the box comes right after the page, so a walk from here would soon reach it if
    // it still took the focus. Links in the page may use up some of the presses.
    Find<QWidget>("WebBrowser1")->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(comment->hasFocus());
    }
    // Shown, typed in, and hidden again while it has the focus: the focus leaves it.
    Press(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(comment->hasFocus());
    QTest::keyClicks(comment, "dobre");
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 0);
    EXPECT_FALSE(comment->hasFocus());
    // Typed into whichever widget took over the focus; the box must still hold only the earlier
    // word.
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    EXPECT_EQ(Find<QPlainTextEdit>("komentarz")->toPlainText(), "dobre");
}

TEST_F(TabWalkTest, TabLeavesTheCommentBoxWithoutTypingATab) {
    Press(Qt::Key_T, Qt::AltModifier);
    auto* comment = Find<QPlainTextEdit>("komentarz");
    ASSERT_TRUE(comment->hasFocus());
    // By default a QPlainTextEdit inserts a tab character on this key, so both the lost focus and
    // the empty text are checked.
    QTest::keyClick(comment, Qt::Key_Tab);
    EXPECT_FALSE(comment->hasFocus());
    EXPECT_EQ(comment->toPlainText(), "");
}

TEST_F(KeyboardTest, AltF4AsksBeforeClosing) {
    // The answer is queued first because the question comes up while the key press is being
    // handled.
    desktop->answers.push_back(QMessageBox::No);
    Press(Qt::Key_F4, Qt::AltModifier);
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text, "Koniec pracy?");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KeyboardTest, EveryMenuGivesEachItemALetterOfItsOwn) {
    const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
    // Without a menu the loop would check nothing and the test would still pass.
    ASSERT_FALSE(menus.isEmpty());
    for (const QMenu* menu : menus)
        EXPECT_EQ(MnemonicClashes(MenuCaptions(*menu)), QStringList())
            << menu->title().toStdString();
}

} // namespace
} // namespace solvarin::test
