// The music switch with a real player on SDL's dummy driver, a timer and a checkable action.

#include "music_test_support.h"
#include "ui/music/mpeg_player.h"
#include "ui/music/music_switch.h"

#include <QAction>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace solvarin {
namespace {

using test::ErrorOf;
using test::ProgramFolderFixture;
using test::ScopedEnv;
using test::WaitUntil;

// What the main window owns around the switch, as FormCreate leaves it: the design interval
// of 1000 ms, the action unchecked, the library loaded (or not).
struct MainWindowParts {
    explicit MainWindowParts(const ProgramFolderFixture& folder, bool loadLibrary = true) {
        // The timer starts at 1000 and stopped, which is neither On nor Off below, so a test that
        // sees either knows the switch has set the timer.
        timer.setInterval(1000);
        action.setCheckable(true);
        if (loadLibrary) {
            player.LoadLibrary();
        }
        music = std::make_unique<MusicSwitch>(player, &timer, &action, folder.katalog());
        QObject::connect(&timer, &QTimer::timeout, [this] { music->Timer1Timer(); });
    }

    bool On() const { return timer.interval() == MusicSwitch::kOnInterval && timer.isActive(); }
    bool Off() const { return timer.interval() == 0 && !timer.isActive(); }

    TMPEGPlayer player;
    QTimer timer;
    QAction action;
    // Declared last and so destroyed first, before the player, timer and action it was given.
    std::unique_ptr<MusicSwitch> music;
};

// The main window's stored value "play", with its first showing and its closing question.
struct FakeSettings {
    // The first showing: the switch's own rule creates a missing value, then the value is
    // applied.
    void FirstShow(MusicSwitch& music) {
        // A missing value is handed over as -1, so the rule cannot tell it from a stored -1. What
        // the rule returns is kept before it is applied.
        if (const std::optional<int> created = MusicSwitch::PlayToCreate(play.value_or(-1))) {
            play = created;
        }
        music.ApplyStoredSetting(play.value_or(0));
    }
    // The closing question writes the switch first.
    void CloseQuery(const MusicSwitch& music) { play = music.SettingToStore(); }

    // Empty means nothing has been stored yet, which is not the same as 0: 0 keeps the music off,
    // empty lets the rule turn it on.
    std::optional<int> play;
};

TEST(MusicSwitchTest, FirstShowAppliesThePlaySettingAsStored) {
    // The values above 0 switch the music on, while 0 and -5 leave it off. The one negative here
    // that switches it on is -1, which stands for a missing value.
    const struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {
        {std::nullopt, true}, {-1, true}, {100, true}, {7, true}, {0, false}, {-5, false},
    };
    ProgramFolderFixture folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "no value");
        FakeSettings settings{c.stored};
        MainWindowParts window(folder);

        settings.FirstShow(*window.music);

        EXPECT_EQ(window.On(), c.on);
        EXPECT_EQ(window.Off(), !c.on);
        EXPECT_EQ(window.action.isChecked(), c.on);
        EXPECT_EQ(window.player.Playing(), c.on);
    }
}

TEST(MusicSwitchTest, SwitchedOffClosedAndStartedAgainStaysSilent) {
    ProgramFolderFixture folder;
    FakeSettings settings;
    {
        MainWindowParts window(folder);
        settings.FirstShow(*window.music);
        ASSERT_TRUE(window.player.Playing());

        window.music->Aktywny1Click();
        EXPECT_TRUE(window.Off());
        EXPECT_FALSE(window.action.isChecked());
        EXPECT_FALSE(window.player.Playing());

        settings.CloseQuery(*window.music);
    }
    // An empty optional is not equal to 0, so this also shows that closing stored a value.
    EXPECT_EQ(settings.play, 0);

    MainWindowParts again(folder);
    settings.FirstShow(*again.music);
    EXPECT_TRUE(again.Off());
    EXPECT_FALSE(again.action.isChecked());
    EXPECT_FALSE(again.player.Playing());
}

TEST(MusicSwitchTest, TheStoredValueIsTheSwitchAsItStands) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    FakeSettings settings;
    settings.FirstShow(*window.music);
    settings.CloseQuery(*window.music);
    EXPECT_EQ(settings.play, 100);

    window.music->Aktywny1Click();
    settings.CloseQuery(*window.music);
    EXPECT_EQ(settings.play, 0);
}

TEST(MusicSwitchTest, ThePollPlaysTheEndedTrackAgainFromItsBeginning) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    window.music->StartMusic();
    ASSERT_TRUE(window.On());

    // The position has to pass 0.8 first; under 0.3 while playing then means that a timer tick has
    // seen the end and started the track again.
    ASSERT_TRUE(WaitUntil([&] { return window.player.Position() > 0.8; }));
    ASSERT_TRUE(
        WaitUntil([&] { return window.player.Playing() && window.player.Position() < 0.3; }));
    EXPECT_TRUE(window.On());
}

TEST(MusicSwitchTest, SwitchingOffAndOnStartsTheTrackFromItsBeginning) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    window.music->ApplyStoredSetting(100);
    ASSERT_TRUE(WaitUntil([&] { return window.player.Position() > 0.4; }));

    window.music->Aktywny1Click();
    window.music->Aktywny1Click();

    EXPECT_TRUE(window.On());
    EXPECT_TRUE(window.action.isChecked());
    EXPECT_TRUE(window.player.Playing());
    EXPECT_LT(window.player.Position(), 0.1);
}

TEST(MusicSwitchTest, AFailedStartLeavesTheSwitchWhereItGotAndTheNextClickFailsToStop) {
    const struct {
        const char* start;
        std::function<void(MusicSwitch&)> run;
        // Both starts fail with the timer already on but differ in the mark: the stored setting
        // has set it by then, the menu item has not.
        bool checkedAfterFailure;
    } cases[] = {
        {"stored setting", [](MusicSwitch& m) { m.ApplyStoredSetting(100); }, true},
        {"menu item", [](MusicSwitch& m) { m.Aktywny1Click(); }, false},
    };
    ProgramFolderFixture noTrack(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        MainWindowParts window(noTrack);
        // Puts the switch off first, so that the click in the second case is a start and not a
        // stop.
        window.music->ApplyStoredSetting(0);

        EXPECT_EQ(ErrorOf([&] { c.run(*window.music); }), "Input stream error");
        EXPECT_TRUE(window.On());
        EXPECT_EQ(window.action.isChecked(), c.checkedAfterFailure);
        EXPECT_NO_THROW(window.music->Timer1Timer());

        // The timer is on though nothing plays, so this click takes the way to off. It fails with
        // "Incorrect mode", by which time the timer is already off and the mark is still
        // untouched.
        EXPECT_EQ(ErrorOf([&] { window.music->Aktywny1Click(); }), "Incorrect mode");
        EXPECT_TRUE(window.Off());
        EXPECT_EQ(window.action.isChecked(), c.checkedAfterFailure);
    }
}

TEST(MusicSwitchTest, TheMarkFollowsTheSwitchThroughQtsOwnToggle) {
    ProgramFolderFixture noTrack(false);
    MainWindowParts window(noTrack);
    std::string lastError;
    // Qt does not support exceptions leaving a slot, so the error is caught here and its text kept
    // for the check.
    QObject::connect(&window.action, &QAction::triggered,
                     [&] { lastError = ErrorOf([&] { window.music->Aktywny1Click(); }); });
    EXPECT_EQ(ErrorOf([&] { window.music->ApplyStoredSetting(100); }), "Input stream error");
    ASSERT_TRUE(window.action.isChecked());

    // trigger() flips a checkable action before it emits triggered: the mark goes from checked to
    // unchecked, then the click fails to stop the music. The checked mark at the end shows that
    // the switch put back what Qt had changed.
    window.action.trigger();

    EXPECT_EQ(lastError, "Incorrect mode");
    EXPECT_TRUE(window.Off());
    EXPECT_TRUE(window.action.isChecked());
}

TEST(MusicSwitchTest, MenuClicksSwitchOffAndOn) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    // Qt has already flipped the mark when this runs, so a switch that merely flipped it again
    // would end with the wrong mark.
    QObject::connect(&window.action, &QAction::triggered, [&] { window.music->Aktywny1Click(); });
    window.music->ApplyStoredSetting(100);

    window.action.trigger();
    EXPECT_TRUE(window.Off());
    EXPECT_FALSE(window.action.isChecked());
    EXPECT_FALSE(window.player.Playing());

    window.action.trigger();
    EXPECT_TRUE(window.On());
    EXPECT_TRUE(window.action.isChecked());
    EXPECT_TRUE(window.player.Playing());
}

TEST(MusicSwitchTest, WithoutTheLibraryThePollIsSilentAndTheMenuStillSwitches) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ProgramFolderFixture folder;
    // The constructor does not load the library here, because that would throw before the check on
    // the next line.
    MainWindowParts window(folder, false);
    EXPECT_THROW(window.player.LoadLibrary(), MPEGError);

    // The player refuses its calls without the library, but the switch lets no error out and still
    // moves the timer and the mark.
    EXPECT_NO_THROW(window.music->ApplyStoredSetting(100));
    EXPECT_TRUE(window.On());
    EXPECT_TRUE(window.action.isChecked());
    EXPECT_NO_THROW(window.music->Timer1Timer());

    EXPECT_NO_THROW(window.music->Aktywny1Click());
    EXPECT_TRUE(window.Off());
    EXPECT_FALSE(window.action.isChecked());

    EXPECT_NO_THROW(window.music->Aktywny1Click());
    EXPECT_TRUE(window.On());
    EXPECT_TRUE(window.action.isChecked());
}

TEST(MusicSwitchTest, TicksBeforeAnyMusicFindNoEndedTrack) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    // The library is loaded but no file was opened, so a tick must neither throw nor start
    // anything.
    window.music->Timer1Timer();
    EXPECT_FALSE(window.player.Playing());
}

} // namespace
} // namespace solvarin
