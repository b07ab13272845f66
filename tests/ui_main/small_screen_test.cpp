// The windows on a netbook's screen of 1024 x 600 pixels (the binary runs on such a screen).

#include <QDialog>
#include <QScreen>

#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

class SmallScreenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        Start();
    }
};

// The editor is designed taller than this screen; it opens whole, its save button in sight.
TEST_F(SmallScreenTest, TheRecipeEditorFitsTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 600));
    desktop->onDialog = [screen](QDialog& d) {
        EXPECT_LE(d.width(), screen.width());
        EXPECT_LE(d.height(), screen.height());
        EXPECT_GE(d.height(), d.minimumSizeHint().height());
        return 0;
    };
    window->Nowyprzepis1Click();
    EXPECT_EQ(desktop->dialogs, 1);
}

// The window is designed taller than this screen; on a first start it opens whole on it.
TEST_F(SmallScreenTest, TheMainWindowOpensOnTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    // Maximized, the window manager fits the frame to the screen.
    EXPECT_TRUE(window->isMaximized() || screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}

} // namespace
} // namespace solvarin::test
