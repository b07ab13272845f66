// A comment that cannot be written: the error box says why, the window goes on, and what the
// comment folder held stays as it was.

#include <QPlainTextEdit>
#include <QSplitter>
#include <cerrno>
#include <memory>

#include "core/text/text.h"
#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

enum class CommentFault {
    // The folder's permission bits forbid writing. Root writes through them, so under root
    // this one cannot be made and is skipped; the two below fail for root as well.
    ReadOnlyFolder,
    // A regular file stands where the folder should be: nothing can be created below it.
    FolderReplacedByAFile,
    // The disk fills up while the comment is written (a file size limit, binding root too).
    DiskFullMidWrite,
};

struct CommentCase {
    const char* name;
    CommentFault fault;
    int reason; // the error number whose text the box must give
};

void PrintTo(const CommentCase& c, std::ostream* out) {
    *out << c.name;
}

const CommentCase kCommentCases[] = {
    {"ReadOnlyFolder", CommentFault::ReadOnlyFolder, EACCES},
    {"FolderReplacedByAFile", CommentFault::FolderReplacedByAFile, ENOTDIR},
    {"DiskFullMidWrite", CommentFault::DiskFullMidWrite, EFBIG},
};

// The disk is full beyond this size: the long comment does not fit, the page file and the
// settings do.
constexpr rlim_t kFileSizeLimit = 4096;

QString LongComment() {
    QString text;
    while (text.size() < 3 * static_cast<qsizetype>(kFileSizeLimit))
        text += QStringLiteral("Mniej soli, więcej majeranku; podawać z koperkiem.\n");
    text.chop(1);
    return text;
}

class CommentFaultsTest : public WindowTest, public testing::WithParamInterface<CommentCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml", "<przepisy>" + Recipe("Gołąbki", "4", Category("Obiady")) +
                                     Recipe("Pierogi", "4", Category("Obiady")) +
                                     Recipe("Bigos", "4", Category("Obiady")) + "</przepisy>");
        WriteFile("komentarze/Gołąbki.txt", "Stary komentarz\r\n");
        WriteFile("komentarze/Pierogi.txt", "Z cebulką\r\n");
        Start();
        SelectRecipe("Gołąbki");
        box = Find<QPlainTextEdit>("komentarz");
        ASSERT_EQ(box->toPlainText(), "Stary komentarz");
        comment = GetParam().fault == CommentFault::DiskFullMidWrite
                      ? LongComment()
                      : QStringLiteral("Mniej soli.\nPodawać z koperkiem.");
    }

    void TearDown() override {
        RemoveFault();
        WindowTest::TearDown();
    }

    void PutFaultInPlace() {
        const std::filesystem::path folder = Path("komentarze");
        switch (GetParam().fault) {
        case CommentFault::ReadOnlyFolder:
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
            if (CanCreateFileIn(folder))
                GTEST_SKIP() << "permission bits do not bind this process (root)";
            break;
        case CommentFault::FolderReplacedByAFile:
            std::filesystem::remove_all(folder);
            WriteFile("komentarze", "not a folder");
            break;
        case CommentFault::DiskFullMidWrite:
            limit = std::make_unique<FileSizeLimit>(kFileSizeLimit);
            break;
        }
    }

    void RemoveFault() {
        const std::filesystem::path folder = Path("komentarze");
        switch (GetParam().fault) {
        case CommentFault::ReadOnlyFolder:
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            break;
        case CommentFault::FolderReplacedByAFile:
            if (!std::filesystem::is_directory(folder)) {
                std::filesystem::remove(folder);
                std::filesystem::create_directory(folder);
            }
            break;
        case CommentFault::DiskFullMidWrite:
            limit.reset();
            break;
        }
    }

    // One error box, naming the recipe and giving the system's reason.
    void ExpectOneErrorWithTheReason() {
        ASSERT_EQ(desktop->Errors().size(), 1);
        const QString error = desktop->Errors()[0];
        EXPECT_TRUE(error.contains("Gołąbki")) << error.toStdString();
        EXPECT_TRUE(error.contains(Reason(GetParam().reason))) << error.toStdString();
        EXPECT_EQ(desktop->messages.back().caption, "Solvarin");
    }

    // Whether Gołąbki's comment file holds the text's lines, CR LF each.
    bool SavedInTheFile(QString text) const {
        return ReadFile("komentarze/Gołąbki.txt") ==
               text.replace('\n', "\r\n").toStdString() + "\r\n";
    }

    // The folder as it was once the fault was in place: no file replaced, no temporary left.
    Tree Comments() const { return Snapshot(Path("komentarze")); }

    QPlainTextEdit* box = nullptr;
    QString comment;
    std::unique_ptr<FileSizeLimit> limit;
};

TEST_P(CommentFaultsTest, MovingOnReportsTheReasonAndKeepsWhatIsOnDisk) {
    PutFaultInPlace();
    if (IsSkipped())
        return;
    const Tree before = Comments();
    const bool wasFile = std::filesystem::is_regular_file(Path("komentarze"));
    const std::string fileBefore = wasFile ? ReadFile("komentarze") : std::string();
    box->setPlainText(comment);
    SelectRecipe("Bigos");
    limit.reset();
    ExpectOneErrorWithTheReason();
    EXPECT_EQ(Comments(), before);
    if (wasFile) {
        EXPECT_EQ(ReadFile("komentarze"), fileBefore);
    }

    // The window goes on: with the fault gone, the next recipe comes with its comment.
    RemoveFault();
    if (GetParam().fault == CommentFault::FolderReplacedByAFile)
        WriteFile("komentarze/Pierogi.txt", "Z cebulką\r\n");
    SelectRecipe("Pierogi");
    EXPECT_EQ(window->aktualny()->tytul, "Pierogi");
    EXPECT_TRUE(PageText().contains("Pierogi"));
    EXPECT_EQ(box->toPlainText(), "Z cebulką");
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().at(1), 150);
    EXPECT_EQ(desktop->Errors().size(), 1);
}

// No comment is lost: the text typed stays in the box, on its recipe, until it can be saved.
// Disabled: moving on reports the failure, then renders the next recipe and refills the box,
// so the typed text is gone once the error box is closed.
TEST_P(CommentFaultsTest, MovingOnKeepsTheUnsavedTextInTheBox) {
    PutFaultInPlace();
    if (IsSkipped())
        return;
    box->setPlainText(comment);
    SelectRecipe("Bigos");
    limit.reset();
    ExpectOneErrorWithTheReason();
    // Compared as a whole: the long comment would flood the failure message.
    EXPECT_TRUE(box->toPlainText() == comment);
    ASSERT_NE(window->aktualny(), nullptr);
    EXPECT_EQ(Cp1250ToUtf8(window->aktualny()->tytul), "Gołąbki");

    RemoveFault();
    SelectRecipe("Pierogi");
    EXPECT_TRUE(SavedInTheFile(comment));
}

TEST_P(CommentFaultsTest, ClosingKeepsTheWindowOpenWithTheText) {
    PutFaultInPlace();
    if (IsSkipped())
        return;
    const Tree before = Comments();
    box->setPlainText(comment);
    EXPECT_FALSE(CloseAnswering(QMessageBox::Yes));
    limit.reset();
    EXPECT_TRUE(window->isVisible());
    ExpectOneErrorWithTheReason();
    EXPECT_TRUE(box->toPlainText() == comment);
    EXPECT_EQ(Comments(), before);

    // With the fault gone the same close saves the comment.
    RemoveFault();
    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
    EXPECT_TRUE(SavedInTheFile(comment));
    EXPECT_EQ(desktop->Errors().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, CommentFaultsTest, testing::ValuesIn(kCommentCases),
                         [](const testing::TestParamInfo<CommentCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace solvarin::test
