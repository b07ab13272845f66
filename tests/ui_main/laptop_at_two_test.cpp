// The main window on a 1600 x 1000 screen at scale 2 (800 x 500 device-independent pixels),
// narrower and lower than the window's designed size.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include "tests/ui_support/when_modal.h"
#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

class LaptopAtTwoTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
    }
};

TEST_F(LaptopAtTwoTest, TheScreenIsSmallerThanTheWindowsDesign) {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 500));
}

// On a first start the window opens whole on the screen rather than past its edges.
TEST_F(LaptopAtTwoTest, TheMainWindowOpensOnTheScreen) {
    Start();
    const QRect screen = window->screen()->availableGeometry();
    // Maximized, the window manager fits the frame to the screen.
    EXPECT_TRUE(window->isMaximized() || screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}

// Every caption of the strip above the page is shown whole once a recipe is shown.
// Also while the plan tab, which widens the panel beside the page, is shown.
TEST_F(LaptopAtTwoTest, TheStripAboveThePageShowsEveryCaptionWhole) {
    Start();
    SelectCategory(QStringLiteral("Obiady"));
    SelectRecipe(QStringLiteral("Bigos"));
    const QFrame* strip = Find<QFrame>("Panel2");
    ASSERT_NE(strip, nullptr);
    auto* tabs = Find<QTabWidget>("PageControl1");
    for (const char* tab : {"TabSheet1", "TabSheet3"}) {
        SCOPED_TRACE(tab);
        tabs->setCurrentWidget(Find<QWidget>(tab));
        QCoreApplication::processEvents();
        int shown = 0;
        for (const QAbstractButton* button : strip->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            ++shown;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        for (const QLabel* label : strip->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(shown, 5);
    }
}

// "Co ugotuję?" is designed taller than this screen; it opens within it, never below its
// minimum, so its buttons stay in sight.
TEST_F(LaptopAtTwoTest, TheCookDialogFitsTheScreen) {
    Start();
    const QRect screen = window->screen()->availableGeometry();
    int seen = 0;
    WhenModal([&](QWidget& d) {
        ++seen;
        EXPECT_LE(d.frameGeometry().height(), screen.height());
        EXPECT_LE(d.frameGeometry().width(), screen.width());
        EXPECT_GE(d.height(), d.minimumSizeHint().height());
        d.close();
    });
    window->CoUgotuje1Click();
    EXPECT_EQ(seen, 1);
}

} // namespace
} // namespace solvarin::test
