/*
 * Checks how a recipe's comment is kept as one text file in the komentarze folder, named after the
 * title: stored with CRLF line ends, deleted by an empty save, and told apart on loading when
 * absent (nullopt) or unreadable (FileError).
 */
#include "core/notebook/comments.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

TEST(Comments, RoundTripThenEmptyDeletes) {
    TempFolder dir;
    const auto file = dir.root() / "komentarze" / "Bigos.txt";
    EXPECT_EQ(LoadComment(dir.folder(), "Bigos"), std::nullopt);
    // Byte B3 is "ł" in Windows-1250 and is stored as that one byte, while a bare \n becomes \r\n
    // and the missing last line end is added.
    SaveComment(dir.folder(), "Bigos", "dobre\nza s\xB3one");
    EXPECT_EQ(TempFolder::Read(file), "dobre\r\nza s\xB3one\r\n");
    EXPECT_EQ(LoadComment(dir.folder(), "Bigos"), "dobre\r\nza s\xB3one\r\n");
    SaveComment(dir.folder(), "Bigos", "");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LoadComment(dir.folder(), "Bigos"), std::nullopt);
}

TEST(Comments, EmptyWithoutFileIsNoError) {
    TempFolder dir;
    EXPECT_NO_THROW(SaveComment(dir.folder(), "Bigos", ""));
}

TEST(Comments, FileNamedByUtf8Title) {
    TempFolder dir;
    SaveComment(dir.folder(),
                "Zupa \xB3"
                "atwa",
                "x");
    EXPECT_TRUE(std::filesystem::exists(dir.root() / "komentarze" /
                                        "Zupa \xC5\x82"
                                        "atwa.txt"));
}

TEST(Comments, MissingFolderIsAFileError) {
    TempFolder dir;
    std::filesystem::remove(dir.root() / "komentarze");
    EXPECT_THROW(SaveComment(dir.folder(), "Bigos", "x"), FileError);
    EXPECT_EQ(LoadComment(dir.folder(), "Bigos"), std::nullopt);
}

TEST(Comments, ExistingButUnreadableIsAFileError) {
    TempFolder dir;
    // A folder in the file's place exists but cannot be read as text, so loading must throw
    // instead of reporting no comment.
    std::filesystem::create_directory(dir.root() / "komentarze" / "Bigos.txt");
    EXPECT_THROW(LoadComment(dir.folder(), "Bigos"), FileError);
}

} // namespace
} // namespace solvarin
