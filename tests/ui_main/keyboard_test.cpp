// Every command from the keyboard: accelerators of the buttons and shortcuts of the menu.

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include "test_environment.h"
#include "window_fixture.h"

namespace solvarin::test {
namespace {

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml",
                      "<przepisy>" + Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
        Start();
        // Offscreen, nothing activates a window on its own.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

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
    desktop->saveName = QString::fromStdString(Path("b").string());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exists("b.html"));
}

TEST_F(KeyboardTest, PrintSendCommentAndNotebook) {
    Press(Qt::Key_P, Qt::ControlModifier);
    Press(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(desktop->prints, 2);

    Press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(desktop->urls.size(), 1u);
    EXPECT_EQ(desktop->urls[0].scheme(), "mailto");

    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 150);

    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
}

TEST_F(KeyboardTest, AltF4AsksBeforeClosing) {
    desktop->answers.push_back(QMessageBox::No);
    Press(Qt::Key_F4, Qt::AltModifier);
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text, "Koniec pracy?");
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace solvarin::test
