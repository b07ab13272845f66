// Closing, and what the next start brings back.

#include <QAbstractItemView>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include "core/model/kept_collection.h"
#include "tests/ui_support/stored_settings.h"
#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

// Runs the window against the test's program folder: a test starts it, changes its state, closes
// it through the question and then compares the stored settings or the state of a second window.
// CloseAnswering gives the answer to the question and returns whether the window closed. Where a
// test starts twice, Stop comes between, after the close has stored what the second window reads.
class LifecycleTest : public WindowTest {
protected:
    // Opens the settings anew for each call, and the caller owns them. Used as a temporary, the
    // object is gone at the end of the statement, and QSettings writes pending changes when it is
    // destroyed.
    std::unique_ptr<QSettings> StoredSettings() const {
        return StoredSettingsIn(ProgramFolder(root));
    }

    QString Stored(const char* key) const {
        return StoredSettings()->value(QStringLiteral("Tmainform/") + key).toString();
    }
};

TEST_F(LifecycleTest, ClosingAsksAfterWritingPlayAndNoKeepsTheWindow) {
    ForgetStoredSettings();
    Start();
    // With the settings forgotten, this value can come from the start alone.
    EXPECT_EQ(Stored("play"), "100");
    // Moves the value away from the 100 stored at the start, so the question's hook can tell a
    // fresh write from the old one.
    window->SetTimer1Interval(0);
    desktop->messages.clear();
    QString playAtQuestion;
    // The hook runs while the question is being asked, so it catches what is stored before an
    // answer exists. It holds the local by reference and runs again at the second close below.
    desktop->onMessage = [&](const MessageRequest&) { playAtQuestion = Stored("play"); };
    EXPECT_FALSE(CloseAnswering(QMessageBox::No));
    EXPECT_EQ(playAtQuestion, "0");
    ASSERT_EQ(desktop->messages.size(), 1u);
    const MessageRequest& question = desktop->messages[0];
    EXPECT_EQ(question.text, "Koniec pracy?");
    EXPECT_EQ(question.caption, "Pytanie:");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(window->isVisible());
    // A refused close stores no placement, although the play value is already written by then.
    EXPECT_TRUE(Stored("NormPos").isEmpty());

    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LifecycleTest, MenuCommandClosesThroughTheQuestion) {
    Start();
    // The answer is queued first, because the question is asked and answered inside trigger().
    desktop->answers.push_back(QMessageBox::Yes);
    Find<QAction>("Koniec1")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(desktop->messages.size(), 1u);
}

TEST_F(LifecycleTest, PlacementAndTheTwoSizesComeBack) {
    WriteDatabase("db1.xml",
                  "<przepisy>" + Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
    Start();
    window->setGeometry(100, 120, 900, 560);
    Find<QSplitter>("Splitter1")->setSizes({240, 600});
    Find<QSplitter>("Splitter2")->setSizes({150, 300});
    // The sizes are read back rather than taken from setSizes, as a splitter fits the requested
    // sizes to its real space.
    const int listHeight = Find<QWidget>("ListView2")->height();
    const int panelWidth = Find<QWidget>("Panel4")->width();
    ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
    // Stored as left, top, right and bottom, not as a size: 100 + 900 = 1000 and 120 + 560 = 680.
    EXPECT_EQ(Stored("NormPos"), "100,120,1000,680");
    EXPECT_EQ(Stored("ShowCmd"), "1");
    EXPECT_EQ(Stored("ListView2_Height"), QString::number(listHeight));
    EXPECT_EQ(Stored("Panel4_Width"), QString::number(panelWidth));
    Stop();

    Start();
    EXPECT_EQ(window->geometry(), QRect(100, 120, 900, 560));
    EXPECT_EQ(Find<QWidget>("ListView2")->height(), listHeight);
    EXPECT_EQ(Find<QWidget>("Panel4")->width(), panelWidth);
}

// Leaving the program does not take the collection apart: the window hands its records to the
// collections kept to the process's end, after the own file is written.
TEST_F(LifecycleTest, TheClosedWindowLeavesItsRecordsKeptNotFreed) {
    WriteDatabase("db1.xml", "<przepisy>" + Recipe("Bigos", "4", Category("Obiady")) +
                                 Recipe("Barszcz", "6", Category("Zupy")) + "</przepisy>");
    SaveOwnRecipe("Rosół");
    Start();
    const QStringList categories = CategoryCaptions();
    // The count belongs to the process and may hold records of earlier windows, so the test
    // compares the difference.
    const std::size_t before = solvarin::KeptRecipeCount();
    ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
    Stop();
    // Two recipes of db1.xml and the own one make three.
    EXPECT_EQ(solvarin::KeptRecipeCount(), before + 3);
    // The next window reads its own collection whole.
    Start();
    EXPECT_EQ(CategoryCaptions(), categories);
    EXPECT_FALSE(categories.isEmpty());
}

TEST_F(LifecycleTest, MaximisedWindowComesBackMaximisedOverItsNormalPlace) {
    Start();
    // The normal place is set before maximizing; it is what NormPos must hold afterwards: 60 + 800
    // = 860 and 70 + 500 = 570.
    window->setGeometry(60, 70, 800, 500);
    window->showMaximized();
    ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
    EXPECT_EQ(Stored("ShowCmd"), "3");
    EXPECT_EQ(Stored("NormPos"), "60,70,860,570");
    Stop();

    Start();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(60, 70, 800, 500));
}

TEST_F(LifecycleTest, FirstStartUsesTheDesignSizes) {
    Start();
    EXPECT_EQ(window->size(), QSize(996, 611));
    EXPECT_EQ(Find<QWidget>("ListView2")->height(), 217);
    EXPECT_EQ(Find<QWidget>("Panel4")->width(), 185);
    // The second pane of this splitter starts collapsed.
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 0);
    EXPECT_EQ(window->windowTitle(), "Solvarin");
}

TEST_F(LifecycleTest, TheLogoOpensTheStoredProgramPageAsReadAtStart) {
    ForgetStoredSettings();
    StoredSettings()->setValue("Tmainform/ProgramPage", "https://example.org/first");
    Start();
    // Changed while the window runs; the click below must still open the first address.
    StoredSettings()->setValue("Tmainform/ProgramPage", "https://example.org/later");
    Find<QToolButton>("Image10")->click();
    ASSERT_EQ(desktop->urls.size(), 1u);
    EXPECT_EQ(desktop->urls[0].toString(), "https://example.org/first");
}

} // namespace
} // namespace solvarin::test
