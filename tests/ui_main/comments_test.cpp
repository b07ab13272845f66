// A recipe's comment: written when another recipe is chosen and when the program closes.

#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>

#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

// Runs the main window on two recipes and follows the text of the "komentarz" box to its file
// under "komentarze" and back. SetUp leaves "Gołąbki" selected, so a test types into the box and
// then causes a save, either by selecting "Pierogi" or by closing the window. The results are read
// from the file, from the box, and from BoxWidth(), where 0 means that the splitter has folded the
// box away. Messages land in the fake desktop, which lets the failing saves be counted.
class CommentsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", "<przepisy>" + Recipe("Gołąbki", "4", Category("Obiady")) +
                                     Recipe("Pierogi", "4", Category("Obiady")) + "</przepisy>");
        Start();
        SelectRecipe("Gołąbki");
        box = Find<QPlainTextEdit>("komentarz");
    }

    int BoxWidth() const { return Find<QSplitter>("Splitter3")->sizes().at(1); }

    QPlainTextEdit* box = nullptr;
};

TEST_F(CommentsTest, RoundTripThroughTheCommentFile) {
    EXPECT_EQ(BoxWidth(), 0);
    box->setPlainText("Mniej ryżu.\nWięcej sosu");
    SelectRecipe("Pierogi");
    // The file has Windows line ends and one more after the last line. Both are undone on loading,
    // so the box gets back exactly the text that was typed.
    EXPECT_EQ(ReadFile("komentarze/Gołąbki.txt"), "Mniej ryżu.\r\nWięcej sosu\r\n");
    EXPECT_EQ(BoxWidth(), 0);
    EXPECT_TRUE(box->toPlainText().isEmpty());

    SelectRecipe("Gołąbki");
    EXPECT_EQ(BoxWidth(), 150);
    EXPECT_EQ(box->toPlainText(), "Mniej ryżu.\nWięcej sosu");

    // Emptied: the file goes, and the box stays hidden next time.
    box->clear();
    SelectRecipe("Pierogi");
    EXPECT_FALSE(Exists("komentarze/Gołąbki.txt"));
    SelectRecipe("Gołąbki");
    EXPECT_EQ(BoxWidth(), 0);
}

// Characters the code page lacks come back as "?", never as "ż" (the code page's BF).
TEST_F(CommentsTest, CharactersOutsideTheCodePageComeBackAsQuestionMarks) {
    // The emoji takes two UTF-16 units in a QString but has to return as one "?", while "ż", which
    // the code page does have, returns unchanged.
    box->setPlainText("Pyszne 😀 中 żur");
    SelectRecipe("Pierogi");
    SelectRecipe("Gołąbki");
    EXPECT_EQ(box->toPlainText(), "Pyszne ? ? żur");
}

TEST_F(CommentsTest, TheButtonShowsAndHidesTheBoxAndAHiddenCommentIsStillSaved) {
    QToolButton* button = Find<QToolButton>("SpeedButton7");
    button->click();
    EXPECT_EQ(BoxWidth(), 150);
    box->setPlainText("Na ostro");
    // Hiding the box must not drop its text: the save that follows takes the comment from a box of
    // zero width.
    button->click();
    EXPECT_EQ(BoxWidth(), 0);
    SelectRecipe("Pierogi");
    EXPECT_EQ(ReadFile("komentarze/Gołąbki.txt"), "Na ostro\r\n");
}

TEST_F(CommentsTest, ConfirmedCloseSavesTheCommentOfTheRecipeShownLast) {
    box->setPlainText("Z koperkiem");
    // A refused close has to leave the disk alone, so the comment may be written only after the
    // answer is Yes.
    EXPECT_FALSE(CloseAnswering(QMessageBox::No));
    EXPECT_FALSE(Exists("komentarze/Gołąbki.txt"));
    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
    EXPECT_EQ(ReadFile("komentarze/Gołąbki.txt"), "Z koperkiem\r\n");
}

TEST_F(CommentsTest, CommentThatCannotBeSavedIsReported) {
    // Without its folder the comment file cannot be written, which is how both saves below are
    // made to fail.
    std::filesystem::remove_all(Path("komentarze"));
    box->setPlainText("Nie zgub mnie");
    SelectRecipe("Pierogi");
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].contains("Gołąbki"));
    EXPECT_EQ(desktop->messages.back().caption, "Solvarin");

    // Closing with an unsaved comment keeps the window open after the error.
    box->setPlainText("Też mnie");
    // The cook agrees to close, but the failed save overrules the answer: the window stays, so the
    // text is not lost.
    EXPECT_FALSE(CloseAnswering(QMessageBox::Yes));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(desktop->Errors().size(), 2);
}

TEST_F(CommentsTest, EmptyCommentWithoutFolderIsNoError) {
    // An empty comment has nothing to write and no file to remove, so the missing folder must not
    // matter.
    std::filesystem::remove_all(Path("komentarze"));
    SelectRecipe("Pierogi");
    EXPECT_TRUE(desktop->Errors().isEmpty());
    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
}

} // namespace
} // namespace solvarin::test
