// The music switch with a real player on SDL's dummy driver, a timer and a checkable action.

#include "mpeg_player.h"
#include "music_switch.h"
#include "music_test_support.h"
#include "play_setting.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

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
    std::unique_ptr<MusicSwitch> music;
};

// Settings in a file of their own, standing in for the main window's.
class FakeSettings {
public:
    FakeSettings() : settings(dir.filePath(QStringLiteral("solvarin.ini")), QSettings::IniFormat) {}

    QTemporaryDir dir;
    QSettings settings;
};

TEST(MusicSwitchTest, FirstShowAppliesThePlaySettingAsStored) {
    const struct {
        const char* stored; // nullptr: no value
        bool on;
    } cases[] = {
        {nullptr, true}, {"-1", true}, {"abc", true}, {"100", true},
        {"7", true},     {"0", false}, {"-5", false},
    };
    ProgramFolderFixture folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        FakeSettings fake;
        if (c.stored != nullptr) {
            fake.settings.setValue(QStringLiteral("Tmainform/play"), QString::fromUtf8(c.stored));
        }
        PlaySetting play(fake.settings);
        MainWindowParts window(folder);

        play.CreateIfMissing();
        window.music->ApplyStoredSetting(play.Read());

        EXPECT_EQ(window.On(), c.on);
        EXPECT_EQ(window.Off(), !c.on);
        EXPECT_EQ(window.action.isChecked(), c.on);
        EXPECT_EQ(window.player.Playing(), c.on);
    }
}

TEST(MusicSwitchTest, SwitchedOffClosedAndStartedAgainStaysSilent) {
    ProgramFolderFixture folder;
    FakeSettings fake;
    PlaySetting play(fake.settings);
    {
        MainWindowParts window(folder);
        play.CreateIfMissing();
        window.music->ApplyStoredSetting(play.Read());
        ASSERT_TRUE(window.player.Playing());

        window.music->Aktywny1Click();
        EXPECT_TRUE(window.Off());
        EXPECT_FALSE(window.action.isChecked());
        EXPECT_FALSE(window.player.Playing());

        play.Write(window.music->SettingToStore());
    }
    EXPECT_EQ(fake.settings.value(QStringLiteral("Tmainform/play")).toString(), "0");

    MainWindowParts again(folder);
    play.CreateIfMissing();
    again.music->ApplyStoredSetting(play.Read());
    EXPECT_TRUE(again.Off());
    EXPECT_FALSE(again.action.isChecked());
    EXPECT_FALSE(again.player.Playing());
}

TEST(MusicSwitchTest, ThePollPlaysTheEndedTrackAgainFromItsBeginning) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
    window.music->StartMusic();
    ASSERT_TRUE(window.On());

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
        bool checkedAfterFailure;
    } cases[] = {
        {"stored setting", [](MusicSwitch& m) { m.ApplyStoredSetting(100); }, true},
        {"menu item", [](MusicSwitch& m) { m.Aktywny1Click(); }, false},
    };
    ProgramFolderFixture noTrack(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        MainWindowParts window(noTrack);
        window.music->ApplyStoredSetting(0);

        EXPECT_EQ(ErrorOf([&] { c.run(*window.music); }), "Input stream error");
        EXPECT_TRUE(window.On());
        EXPECT_EQ(window.action.isChecked(), c.checkedAfterFailure);
        EXPECT_NO_THROW(window.music->Timer1Timer());

        EXPECT_EQ(ErrorOf([&] { window.music->Aktywny1Click(); }), "Incorrect mode");
        EXPECT_TRUE(window.Off());
        EXPECT_EQ(window.action.isChecked(), c.checkedAfterFailure);
    }
}

TEST(MusicSwitchTest, TheMarkFollowsTheSwitchThroughQtsOwnToggle) {
    ProgramFolderFixture noTrack(false);
    MainWindowParts window(noTrack);
    std::string lastError;
    QObject::connect(&window.action, &QAction::triggered,
                     [&] { lastError = ErrorOf([&] { window.music->Aktywny1Click(); }); });
    EXPECT_EQ(ErrorOf([&] { window.music->ApplyStoredSetting(100); }), "Input stream error");
    ASSERT_TRUE(window.action.isChecked());

    window.action.trigger();

    EXPECT_EQ(lastError, "Incorrect mode");
    EXPECT_TRUE(window.Off());
    EXPECT_TRUE(window.action.isChecked());
}

TEST(MusicSwitchTest, MenuClicksSwitchOffAndOn) {
    ProgramFolderFixture folder;
    MainWindowParts window(folder);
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
    MainWindowParts window(folder, false);
    EXPECT_THROW(window.player.LoadLibrary(), MPEGError);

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
    window.music->Timer1Timer();
    EXPECT_FALSE(window.player.Playing());
}

} // namespace
} // namespace solvarin
