// The first showing: the four files in order, the category list, a recipe on screen.

#include <QAction>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "tests/ui_support/window_fixture.h"
#include "ui/loading/odczytfrm.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

// Covers what the main window does when it is first shown: it reads the database files through the
// loading window, fills the two lists, writes the first recipe's page to data/temp.html and sets
// the commands and the music timer. The reading happens during the showing, so the tests prepare
// files and stored settings beforehand. One test builds the window by hand to listen to the
// loading; the others use Start(). The stored music setting is followed through a close and a
// second start.
class StartupTest : public WindowTest {};

TEST_F(StartupTest, ReadsTheFourFilesInOrderThroughTheLoadingWindow) {
    WriteDatabase("db1.xml", kUnits);
    WriteDatabase("db3g.xml", "<przepisy>" + Recipe("Żurek", "4", Category("Zupy")) +
                                  Recipe("Barszcz", "4", Category("Zupy")) + "</przepisy>");
    // Built without Start(), because the listeners below must be connected after construction and
    // before show(), which does the reading.
    window = std::make_unique<Tmainform>(MainformSetup{root, desktop});
    QStringList events;
    TOdczytFrm* loading = window->OdczytFrm();
    QObject::connect(loading, &TOdczytFrm::fileBegun, [&](const QString& file) {
        // Notes the bare file name and whether the loading window is visible at the very moment
        // the file is begun.
        events << "begin " +
                      QString::fromStdString(
                          std::filesystem::path(file.toStdString()).filename().string()) +
                      (loading->isVisible() ? " shown" : " hidden");
    });
    QObject::connect(loading, &TOdczytFrm::fileEnded, [&](const QString&, int counter) {
        events << "end " + QString::number(counter);
    });
    window->show();
    // All eight events are in the list as soon as show() returns, so the reading does not wait for
    // a later turn of the event loop. db2.xml and db4.xml, which this test does not write, are
    // still begun and end with 0.
    EXPECT_EQ(events,
              QStringList({"begin db1.xml shown", "end 1", "begin db2.xml shown", "end 0",
                           "begin db3g.xml shown", "end 2", "begin db4.xml shown", "end 0"}));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(loading->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(loading->CounterText(), "0");
    EXPECT_EQ(window->przepisy().przepisy.size(), 2u);
}

TEST_F(StartupTest, OneCategoryWithOneRecipeShowsThatRecipe) {
    WriteDatabase("db2.xml", kUnits + std::string("<przepisy>") +
                                 Recipe("Żurek staropolski", "4",
                                        Category("Zupy") + Ingredient("mąka", "1", "szklanka")) +
                                 "</przepisy>");
    Start();
    // The two bracketed entries come before the categories found in the files.
    EXPECT_EQ(CategoryCaptions(), QStringList({"[Ostatnie wyszukiwanie]", "[Ulubione]", "Zupy"}));
    EXPECT_EQ(RecipeCaptions(), QStringList({"Żurek staropolski"}));
    ASSERT_NE(window->aktualny(), nullptr);
    EXPECT_TRUE(Exists("data/temp.html"));
    EXPECT_NE(ReadFile("data/temp.html").find("<h1>Żurek staropolski</h1>"), std::string::npos);
    // The view must stand at the page file itself, not just at a page with the same text.
    EXPECT_EQ(Find<PageView>("WebBrowser1")->CurrentFile().string(),
              Path("data/temp.html").string());
    EXPECT_TRUE(PageText().contains("Żurek staropolski"));
    EXPECT_EQ(Find<QSpinBox>("SpinEdit1")->value(), 4);
    EXPECT_TRUE(Find<QSpinBox>("SpinEdit1")->isEnabled());
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(StartupTest, NoFilesLeaveAnEmptyWindowWithTheCommandsDisabled) {
    Start();
    // The bracketed entries do not depend on any data, so they remain when no category was read.
    EXPECT_EQ(CategoryCaptions(), QStringList({"[Ostatnie wyszukiwanie]", "[Ulubione]"}));
    EXPECT_TRUE(RecipeCaptions().isEmpty());
    EXPECT_EQ(window->aktualny(), nullptr);
    EXPECT_FALSE(Exists("data/temp.html"));
    for (const char* button :
         {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
        EXPECT_FALSE(Find<QToolButton>(button)->isEnabled()) << button;
    for (const char* item : {"Wylij1", "Drukuj1", "Zapisz1", "Kopiuj1"})
        EXPECT_FALSE(Find<QAction>(item)->isEnabled()) << item;
    // These two work without a page, so they are enabled from the start.
    EXPECT_TRUE(Find<QAction>("Szukaj1")->isEnabled());
    EXPECT_TRUE(Find<QToolButton>("SpeedButton1")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>("SpinEdit1")->isEnabled());

    // The first navigation of the view makes them available for good.
    window->ShowPage(Path("data/style.css"));
    for (const char* button : {"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                               "SpeedButton6", "SpeedButton7"})
        EXPECT_TRUE(Find<QToolButton>(button)->isEnabled()) << button;
    for (const char* item : {"Wylij1", "Drukuj1", "Zapisz1", "Kopiuj1", "Szukaj1"})
        EXPECT_TRUE(Find<QAction>(item)->isEnabled()) << item;
}

TEST_F(StartupTest, FirstStartSwitchesTheMusicOn) {
    // Drops the settings already stored for the run, so the window starts on its defaults.
    ForgetStoredSettings();
    Start();
    EXPECT_EQ(Find<QTimer>("Timer1")->interval(), 100);
    EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(Find<QAction>("Aktywny1")->isChecked());
}

TEST_F(StartupTest, StoredMusicOffKeepsTheTimerStopped) {
    ForgetStoredSettings();
    Start();
    // An interval of 0 stands for music off. It has to be stored at the close and read back by the
    // second start.
    window->SetTimer1Interval(0);
    desktop->messages.clear();
    ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
    Stop();
    Start();
    EXPECT_EQ(Find<QTimer>("Timer1")->interval(), 0);
    // Checked apart from the interval, since an active QTimer with interval 0 would fire on every
    // pass of the event loop.
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(Find<QAction>("Aktywny1")->isChecked());
}

TEST_F(StartupTest, MissingTemplateIsReportedAndNothingIsShown) {
    std::filesystem::remove(Path("data/szablon.html"));
    // The recipe is needed here: with an empty database no page would be made and the missing
    // template would go unnoticed.
    WriteDatabase("db1.xml", "<przepisy>" + Recipe("Żurek", "4", Category("Zupy")) + "</przepisy>");
    Start();
    // The recipe was read, but it does not become the current one when its page cannot be made.
    EXPECT_EQ(window->aktualny(), nullptr);
    // Fatal on purpose, as the lines below index the first message.
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].caption, "Solvarin");
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(desktop->messages[0].text.contains("szablon.html"));
    EXPECT_TRUE(desktop->messages[0].text.endsWith('.'));
    EXPECT_FALSE(Exists("data/temp.html"));
}

} // namespace
} // namespace solvarin::test
