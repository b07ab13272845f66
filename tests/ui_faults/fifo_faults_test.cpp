// A FIFO in place of each file the window opens: the window never waits on it, starts, and
// reports the file as no file where it would report an unreadable one.

#include <QListWidget>

#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/page_view.h"

namespace solvarin::test {
namespace {

const QString kNotAFile = QStringLiteral("To nie jest plik");

class FifoFaultsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
        std::filesystem::create_directory(Path("muzyka"));
    }
};

TEST_F(FifoFaultsTest, TheSettingsFileIsNeverOpenedAndTheWindowComesUpOnTheDefaults) {
    const std::filesystem::path settings = SettingsPath();
    std::filesystem::remove(settings);
    {
        FifoWatch watch(settings);
        Start();
        ASSERT_TRUE(window->isVisible());
        EXPECT_NE(window->aktualny(), nullptr);
        EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
        EXPECT_FALSE(watch.Waited());
    }
    // Nothing was written in its place either.
    EXPECT_TRUE(std::filesystem::is_fifo(settings));
    std::filesystem::remove(settings);
}

TEST_F(FifoFaultsTest, TheMusicFileIsNoTrack) {
    ForgetStoredSettings(); // a first start plays the music
    FifoWatch watch(Path("muzyka/snd.mp3"));
    Start();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(watch.Waited());
}

TEST_F(FifoFaultsTest, ThePageTemplateIsReportedAsNoFile) {
    std::filesystem::remove(Path("data/szablon.html"));
    FifoWatch watch(Path("data/szablon.html"));
    Start();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(watch.Waited());
    ASSERT_FALSE(desktop->Errors().isEmpty());
    EXPECT_TRUE(desktop->Errors()[0].contains(kNotAFile)) << desktop->Errors()[0].toStdString();
}

TEST_F(FifoFaultsTest, TheCommentFileIsReportedAsNoFile) {
    FifoWatch watch(Path("komentarze/Bigos.txt"));
    Start();
    SelectRecipe("Bigos");
    EXPECT_FALSE(watch.Waited());
    ASSERT_FALSE(desktop->Errors().isEmpty());
    EXPECT_TRUE(desktop->Errors().back().contains(kNotAFile))
        << desktop->Errors().back().toStdString();
}

TEST_F(FifoFaultsTest, ANotebookEntryOfTheNameIsKeptAndNeverOpened) {
    FifoWatch watch(Path("notes/Bigos"));
    Start();
    SelectRecipe("Bigos");
    ClickLink("$dodaj_przepis$");
    EXPECT_FALSE(watch.Waited());
    EXPECT_TRUE(desktop->Errors().isEmpty()) << desktop->Errors()[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_fifo(Path("notes/Bigos")));
    // Opening it from the list shows the unreadable-page notice, again without waiting.
    OpenNotebookTab();
    auto* list = Find<QListWidget>("ListBox1");
    const QList<QListWidgetItem*> found = list->findItems("Bigos", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    EXPECT_FALSE(watch.Waited());
}

} // namespace
} // namespace solvarin::test
