// The MP3 player on SDL's dummy audio driver, which plays in real time without a sound card.

#include "music_test_support.h"
#include "ui/music/mpeg_player.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace solvarin {
namespace {

using test::ErrorOf;
using test::ProgramFolderFixture;
using test::ScopedEnv;
using test::WaitUntil;

// Takes a TMPEGPlayer through loading, naming, opening, playing, stopping and polling, and checks
// the error text when a step comes out of turn. PlayerTest loads the library before each test, and
// OpenTrack then leaves the track open but not playing. PlayerLoadTest makes its own players
// instead, to try a failed load and players that come and go beside each other. The end of a track
// is learnt by calling PollEnd, so the tests wait on it.
class PlayerTest : public ::testing::Test {
public:
    void SetUp() override { player.LoadLibrary(); }

    // Public, because the table of states below calls this through a PlayerTest&, which a derived
    // test could not do with a protected member.
    void OpenTrack() {
        player.SetFileName(folder.File("muzyka/snd.mp3"));
        player.Open();
    }

    // Declared before the player and so destroyed after it: the folder outlives the player that
    // opened a file in it.
    ProgramFolderFixture folder;
    TMPEGPlayer player;
};

TEST_F(PlayerTest, TrackPlaysEndsAndPlaysAgainFromItsBeginning) {
    OpenTrack();
    player.Play();
    EXPECT_TRUE(player.Playing());
    EXPECT_FALSE(player.PollEnd());

    ASSERT_TRUE(WaitUntil([&] { return player.PollEnd(); }));
    EXPECT_FALSE(player.Playing());
    // The position stays where the track ended, so the value under 0.1 below can only come from
    // the second Play.
    EXPECT_GT(player.Position(), 0.5);

    player.Play();
    EXPECT_TRUE(player.Playing());
    EXPECT_LT(player.Position(), 0.1);
    EXPECT_FALSE(player.PollEnd());
}

TEST_F(PlayerTest, PlayWhilePlayingStartsAgainFromTheBeginning) {
    OpenTrack();
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.Position() > 0.3; }));

    player.Play();
    EXPECT_LT(player.Position(), 0.1);
    EXPECT_TRUE(player.Playing());
    EXPECT_FALSE(player.PollEnd());
}

TEST_F(PlayerTest, StopIsNoEndOfTrack) {
    OpenTrack();
    player.Play();
    player.Stop();
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.PollEnd());
}

TEST_F(PlayerTest, OpeningAMissingOrUndecodableFileIsAnInputStreamError) {
    const struct {
        const char* name;
        const char* content; // nullptr: no file at all
    } cases[] = {
        {"missing.mp3", nullptr},
        {"empty.mp3", ""},
        {"text.mp3", "To nie jest plik MP3, tylko zwykły tekst.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.File(c.name);
        if (c.content != nullptr) {
            // The temporary stream is closed at the end of this statement, so the text is in the
            // file before Open reads it.
            std::ofstream(path) << c.content;
        }
        player.SetFileName(path);
        EXPECT_EQ(ErrorOf([&] { player.Open(); }), "Input stream error");
        // The failed Open leaves nothing to play, and the same player goes on to the next file
        // name.
        EXPECT_EQ(ErrorOf([&] { player.Play(); }), "Incorrect mode");
        EXPECT_FALSE(player.Playing());
    }
}

TEST_F(PlayerTest, StopWhileNothingPlaysIsAnIncorrectMode) {
    // One player goes through all the states in turn, so "nothing opened" holds only as the first
    // case.
    const struct {
        const char* state;
        std::function<void(PlayerTest&)> reach;
    } cases[] = {
        {"nothing opened", [](PlayerTest&) {}},
        {"opened, not played", [](PlayerTest& t) { t.OpenTrack(); }},
        {"stopped",
         [](PlayerTest& t) {
             t.OpenTrack();
             t.player.Play();
             t.player.Stop();
         }},
        {"ended and polled",
         [](PlayerTest& t) {
             t.OpenTrack();
             t.player.Play();
             ASSERT_TRUE(WaitUntil([&] { return t.player.PollEnd(); }));
         }},
        {"file name changed while playing",
         [](PlayerTest& t) {
             t.OpenTrack();
             t.player.Play();
             t.player.SetFileName(t.folder.File("muzyka/snd.mp3"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach(*this);
        EXPECT_EQ(ErrorOf([&] { player.Stop(); }), "Incorrect mode");
    }
}

TEST_F(PlayerTest, LoadingLeavesSigintAndSigtermToTheProgram) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        struct sigaction action {};
        // A null new action only reads the handler in place. SDL can install its own for these
        // signals, and they would then no longer end the program by default.
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL);
    }
}

TEST_F(PlayerTest, SettingTheFileNameClosesTheOpenFile) {
    OpenTrack();
    player.Play();
    // The name is the same as before: setting it closes the file even when nothing changes.
    player.SetFileName(folder.File("muzyka/snd.mp3"));
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(ErrorOf([&] { player.Play(); }), "Incorrect mode");
}

TEST(PlayerLoadTest, EveryOperationAfterAFailedLoadSaysTheLibraryIsNotLoaded) {
    TMPEGPlayer player;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_EQ(ErrorOf([&] { player.LoadLibrary(); }), "Can't load MPEG library");
    }
    EXPECT_FALSE(player.LibraryLoaded());

    ProgramFolderFixture folder;
    const struct {
        const char* operation;
        std::function<void()> run;
    } cases[] = {
        {"SetFileName", [&] { player.SetFileName(folder.File("muzyka/snd.mp3")); }},
        {"Open", [&] { player.Open(); }},
        {"Play", [&] { player.Play(); }},
        {"Stop", [&] { player.Stop(); }},
        {"PollEnd", [&] { player.PollEnd(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(ErrorOf(c.run), "MPEG library not loaded");
    }
}

TEST(PlayerLoadTest, ReleasingASecondPlayerLeavesTheFirstOneItsEndOfTrack) {
    ProgramFolderFixture folder;
    TMPEGPlayer first;
    first.LoadLibrary();
    first.SetFileName(folder.File("muzyka/snd.mp3"));
    first.Open();
    {
        // The second player is destroyed while the first has its file open and has not yet played
        // it.
        TMPEGPlayer second;
        second.LoadLibrary();
    }
    first.Play();
    EXPECT_TRUE(WaitUntil([&] { return first.PollEnd(); }));
}

TEST(PlayerLoadTest, ALoadedPlayerPlaysAfterAnotherHasBeenReleased) {
    ProgramFolderFixture folder;
    // The second round is the test: it loads after the first round's player was destroyed.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TMPEGPlayer player;
        player.LoadLibrary();
        player.SetFileName(folder.File("muzyka/snd.mp3"));
        player.Open();
        player.Play();
        EXPECT_TRUE(player.Playing());
    }
}

} // namespace
} // namespace solvarin
