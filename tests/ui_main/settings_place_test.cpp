// Where the window keeps its settings: a portable folder inside itself, an installed program in
// the XDG config folder; settings an earlier version kept in the config base move over once.

#include <QSettings>
#include <set>
#include <string>

#include "core/model/folder_choice.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "tests/ui_support/stored_settings.h"
#include "tests/ui_support/test_environment.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/common/settings_file.h"

namespace solvarin::test {
namespace {

using namespace std::string_literals;

// Every path below `folder`, relative to it; empty when it does not exist.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> paths;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        paths.insert(it->path().lexically_relative(folder).string());
    return paths;
}

const std::string kEarlierSettings =
    "[Tmainform]\nplay=0\nNormPos=\"110,90,910,590\"\nShowCmd=1\nPanel4_Width=230\n";

class SettingsPlaceTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
    }

    void TearDown() override {
        WindowTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove(EarlierFile(), ignored);
        std::filesystem::remove_all(ConfigFolder() / "solvarin", ignored);
    }

    // Where an earlier version of this program kept its settings in this run.
    static std::filesystem::path EarlierFile() {
        return ConfigFolder() / SettingsName().concat(".conf");
    }

    // Starts, moves the window and closes it with a Yes, so the placement is written.
    void StartMoveAndClose() {
        Start();
        window->setGeometry(70, 80, 800, 500);
        ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
        Stop();
    }
};

// A portable folder on a borrowed machine: nothing in the home folder, nothing in the config
// folder; the settings are beside the program and come back at the next start.
TEST_F(SettingsPlaceTest, APortableFolderKeepsItsSettingsInsideAndNothingInTheHome) {
    TempFolder home;
    std::filesystem::remove_all(home.root());
    std::filesystem::create_directory(home.root());
    const ScopedEnv homeVariable("HOME", home.root().c_str());
    const ScopedEnv data("XDG_DATA_HOME", nullptr);
    const ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    const std::set<std::string> configBefore = Listing(ConfigFolder());

    StartMoveAndClose();

    EXPECT_EQ(Listing(home.root()), std::set<std::string>{});
    EXPECT_EQ(Listing(ConfigFolder()), configBefore);
    EXPECT_EQ(SettingsPath(), Path(SettingsName().concat(".ini")));
    EXPECT_EQ(StoredSettingsIn(ProgramFolder(root))->value("Tmainform/NormPos").toString(),
              "70,80,870,580");
    Start();
    EXPECT_EQ(window->geometry(), QRect(70, 80, 800, 500));
}

// An installed program keeps them in its own folder of the XDG config base, nowhere in the
// delivered folder.
TEST_F(SettingsPlaceTest, AnInstalledProgramKeepsItsSettingsInTheXdgConfigFolder) {
    TempFolder user;
    const ScopedEnv data("XDG_DATA_HOME", (user.root() / "dane").c_str());
    const ScopedEnv cache("XDG_CACHE_HOME", (user.root() / "cache").c_str());
    const ProgramFolder installed = ChooseProgramFolder(root / "bin", ProcessEnvironment());
    ASSERT_EQ(installed.mode(), FolderMode::Installed);
    const std::filesystem::path expected =
        ConfigFolder() / "solvarin" / SettingsName().concat(".conf");
    ASSERT_EQ(SettingsFileOf(installed), expected);
    std::filesystem::create_directories(root / "share" / "solvarin");
    std::filesystem::rename(root / "data", root / "share" / "solvarin" / "data");
    const auto startInstalled = [&] {
        window = std::make_unique<Tmainform>(MainformSetup{root, desktop, installed});
        window->show();
    };

    // Nothing of the program folder's own: the music stays off through the installed file.
    std::filesystem::remove(SettingsPath());
    StoredSettingsIn(installed)->setValue("Tmainform/play", "0");

    startInstalled();
    window->setGeometry(50, 60, 800, 500);
    ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
    Stop();

    EXPECT_EQ(StoredSettingsIn(installed)->value("Tmainform/NormPos").toString(), "50,60,850,560");
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
    EXPECT_FALSE(std::filesystem::exists(root / "share" / "solvarin" / SettingsPath().filename()));
    startInstalled();
    EXPECT_EQ(window->geometry(), QRect(50, 60, 800, 500));
}

// The settings an earlier version wrote into the config base are moved into the folder at the
// first start, and the window stands where they say.
TEST_F(SettingsPlaceTest, EarlierSettingsAreMovedOverOnce) {
    std::filesystem::remove(SettingsPath());
    TempFolder::Write(EarlierFile(), kEarlierSettings);

    Start();
    EXPECT_EQ(window->geometry(), QRect(110, 90, 800, 500));
    EXPECT_FALSE(std::filesystem::exists(EarlierFile()));
    EXPECT_EQ(TempFolder::Read(SettingsPath()), kEarlierSettings);
    Stop();

    // Moved once: a file of an earlier version that turns up later is not taken again.
    TempFolder::Write(EarlierFile(), "[Tmainform]\nNormPos=\"10,10,500,400\"\n");
    Start();
    EXPECT_EQ(window->geometry(), QRect(110, 90, 800, 500));
    EXPECT_TRUE(std::filesystem::exists(EarlierFile()));
}

// The folder's own settings are newer than an earlier version's: they are kept as they are.
TEST_F(SettingsPlaceTest, TheFoldersOwnSettingsAreNeverOverwrittenByEarlierOnes) {
    StartMoveAndClose();
    const std::string own = TempFolder::Read(SettingsPath());
    TempFolder::Write(EarlierFile(), kEarlierSettings);

    Start();
    EXPECT_EQ(window->geometry(), QRect(70, 80, 800, 500));
    Stop();
    EXPECT_EQ(TempFolder::Read(EarlierFile()), kEarlierSettings);
}

// A damaged earlier file is moved as it is and read as any damaged settings: the defaults.
TEST_F(SettingsPlaceTest, ADamagedEarlierFileStartsOnTheDefaults) {
    std::filesystem::remove(SettingsPath());
    TempFolder::Write(EarlierFile(), "[Tmainform\nNormPos=\xff\xfe,,\n\0\n"s);
    Start();
    EXPECT_EQ(window->size(), QSize(996, 611));
    EXPECT_FALSE(std::filesystem::exists(EarlierFile()));
}

} // namespace
} // namespace solvarin::test
