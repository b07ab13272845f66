// The stored value "play": created at the first start, read with its defaults, written as text.

#include "play_setting.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace solvarin {
namespace {

// The slash makes "play" a key in the group "Tmainform". The tests use this key directly, so it
// has to match the one PlaySetting uses.
const QString kKey = QStringLiteral("Tmainform/play");

TEST(PlaySettingTest, CreateIfMissingAndRead) {
    // Missing, "-1" and text that is no number are replaced by "100"; other numbers stay as they
    // are, so "-7" reads as -7.
    const struct {
        const char* stored; // nullptr: no value
        const char* afterCreate;
        int read;
    } cases[] = {
        {nullptr, "100", 100}, {"-1", "100", 100}, {"x", "100", 100}, {"0", "0", 0},
        {"100", "100", 100},   {"-7", "-7", -7},   {"5", "5", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        // A new folder for each case keeps an earlier value from hiding the missing one.
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        if (c.stored != nullptr) {
            settings.setValue(kKey, QString::fromUtf8(c.stored));
        }
        PlaySetting play(settings);
        play.CreateIfMissing();
        EXPECT_EQ(settings.value(kKey).toString(), QString::fromUtf8(c.afterCreate));
        EXPECT_EQ(play.Read(), c.read);
    }
}

TEST(PlaySettingTest, ReadWithoutAValueIsOffAndWritingReachesTheFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    QSettings settings(file, QSettings::IniFormat);
    PlaySetting play(settings);
    // Without CreateIfMissing the default is 0, not 100.
    EXPECT_EQ(play.Read(), 0);

    play.Write(100);
    // A separate settings object on the same path must see the value, as text.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(kKey).toString(), "100");
    play.Write(0);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(kKey).toString(), "0");
}

} // namespace
} // namespace solvarin
