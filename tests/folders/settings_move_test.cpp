/*
 * Checks the one-time move of a settings file from its earlier place to the new one.
 * MoveEarlierSettings returns true only when it moved the file; anything already in the new place
 * wins, and the earlier file then stays untouched. A failed copy throws and must also leave the
 * earlier file whole, so the settings are not lost in any of these cases.
 */
#include "core/model/settings_move.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

const std::string kEarlier = "[Tmainform]\nplay=0\nNormPos=\"1,2,300,400\"\n";

// What stands in the new place before the move, and what the move then does.
enum class NewPlace { Absent, File, Folder, DanglingLink };

// earlierExists and before set up the disk; moved is both the expected return value and the choice
// of checks that follow.
struct MoveCase {
    const char* name;
    bool earlierExists;
    NewPlace before;
    bool moved;
};

TEST(MoveEarlierSettings, MovesOnceAndNeverOverANewerFile) {
    const MoveCase cases[] = {
        {"moved into a new place", true, NewPlace::Absent, true},
        {"a newer file is kept", true, NewPlace::File, false},
        {"a folder in the new place is kept", true, NewPlace::Folder, false},
        {"a dangling link in the new place is kept", true, NewPlace::DanglingLink, false},
        {"nothing to move", false, NewPlace::Absent, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const std::filesystem::path earlier = dir.root() / "config" / "kuchnia.conf";
        const std::filesystem::path now = dir.root() / "nowe" / "solvarin" / "kuchnia.conf";
        std::filesystem::create_directories(earlier.parent_path());
        if (c.earlierExists)
            test::TempFolder::Write(earlier, kEarlier);
        // For an absent new place even its parent folders are left out, so the move has to create
        // nowe/solvarin itself.
        if (c.before != NewPlace::Absent)
            std::filesystem::create_directories(now.parent_path());
        if (c.before == NewPlace::File)
            test::TempFolder::Write(now, "[Tmainform]\nplay=100\n");
        if (c.before == NewPlace::Folder)
            std::filesystem::create_directory(now);
        // exists() follows links and reports false for this one, so a check built on it alone
        // would take the place for free.
        if (c.before == NewPlace::DanglingLink)
            std::filesystem::create_symlink(dir.root() / "nigdzie", now);

        EXPECT_EQ(MoveEarlierSettings(earlier, now), c.moved);
        if (c.moved) {
            EXPECT_EQ(test::TempFolder::Read(now), kEarlier);
            EXPECT_FALSE(std::filesystem::exists(earlier));
            // No temporary file is left beside the moved one.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(now.parent_path()),
                                    std::filesystem::directory_iterator()),
                      1);
        } else {
            // Comparing with earlierExists covers both ways of not moving: a file that was there
            // remains, and one that wasn't is not created.
            EXPECT_EQ(std::filesystem::exists(earlier), c.earlierExists);
            if (c.earlierExists) {
                EXPECT_EQ(test::TempFolder::Read(earlier), kEarlier);
            }
        }
        if (c.before == NewPlace::File) {
            EXPECT_EQ(test::TempFolder::Read(now), "[Tmainform]\nplay=100\n");
        }
    }
}

TEST(MoveEarlierSettings, AFifoInTheEarlierPlaceIsNeverOpened) {
    test::TempFolder dir;
    const std::filesystem::path earlier = dir.root() / "kuchnia.conf";
    // Opening a FIFO for reading normally blocks until a writer comes, so a move that opened it
    // would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(earlier.c_str(), 0644), 0);
    EXPECT_FALSE(MoveEarlierSettings(earlier, dir.root() / "kuchnia.ini"));
    EXPECT_TRUE(std::filesystem::is_fifo(earlier));
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "kuchnia.ini"));
}

TEST(MoveEarlierSettings, ACopyThatCannotBeMadeKeepsTheEarlierFile) {
    test::TempFolder dir;
    const std::filesystem::path earlier = dir.root() / "kuchnia.conf";
    test::TempFolder::Write(earlier, kEarlier);
    // The new place's folder cannot be made: a file stands where it should be.
    test::TempFolder::Write(dir.root() / "plik", "x");
    EXPECT_THROW(MoveEarlierSettings(earlier, dir.root() / "plik" / "kuchnia.ini"), FileError);
    // This holds only if the earlier file is removed after the new one is in place, never before.
    EXPECT_EQ(test::TempFolder::Read(earlier), kEarlier);
}

} // namespace
} // namespace solvarin
