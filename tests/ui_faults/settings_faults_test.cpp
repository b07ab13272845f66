// A settings file that is garbage or cannot be written: the window starts on the defaults and
// closes as ever.

#include <QSplitter>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "core/text/text.h"
#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

using namespace std::string_literals;

constexpr int kDesignWidth = 996;
constexpr int kDesignHeight = 611;
constexpr int kPanel4Width = 185;

class SettingsFaultsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase("db1.xml",
                      "<przepisy>" + Recipe("Żurek", "4", Category("Zupy")) + "</przepisy>");
        // Defaults mean a first start, and a first start plays the music: give it a track.
        std::filesystem::create_directory(Path("muzyka"));
        std::filesystem::copy_file(SOLVARIN_SOURCE_DIR "/tests/ui_music/one_second.mp3",
                                   Path("muzyka/snd.mp3"));
    }

    void TearDown() override {
        WindowTest::TearDown();
        std::filesystem::permissions(root, std::filesystem::perms::owner_all);
        if (std::filesystem::is_directory(SettingsPath()))
            std::filesystem::remove_all(SettingsPath());
        else if (std::filesystem::exists(SettingsPath()))
            std::filesystem::permissions(SettingsPath(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write);
    }

    void WriteSettingsBytes(const std::string& bytes) {
        std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string SettingsBytes() const {
        std::ifstream in(SettingsPath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The files and folders directly in the settings' folder (the program folder); what its
    // subfolders hold (the page file, the comments) changes at every start.
    Tree SettingsFolderItself() const {
        Tree tree = Snapshot(SettingsPath().parent_path());
        std::erase_if(tree,
                      [](const auto& entry) { return entry.first.find('/') != std::string::npos; });
        return tree;
    }

    // The window came up and shows the one recipe, with no message at all.
    void ExpectStartedWithTheRecipe() {
        ASSERT_TRUE(window->isVisible());
        ASSERT_NE(window->aktualny(), nullptr);
        EXPECT_EQ(Cp1250ToUtf8(window->aktualny()->tytul), "Żurek");
        EXPECT_TRUE(PageText().contains("Żurek"));
        EXPECT_GE(Find<QSplitter>("Splitter1")->sizes().at(0), kPanel4Width);
        EXPECT_TRUE(desktop->messages.empty()) << desktop->messages[0].text.toStdString();
    }
};

// --- Corrupt ----------------------------------------------------------------------------------

struct CorruptCase {
    const char* name;
    // The file's bytes; empty: a real file of a closed window, cut in the middle.
    std::string bytes;
    // Nothing of the placement survives, so the window takes the design size.
    bool designSize;
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

std::string BinaryGarbage() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 37 + 11) % 256);
    return bytes;
}

const CorruptCase kCorruptCases[] = {
    {"BinaryGarbage", BinaryGarbage(), true},
    {"BrokenLines", "[Tmainform\nNormPos=\xff\xfe\0,,\n=\n[\n\\\nplay=\x01\x02\n"s, true},
    {"ValuesThatAreNoNumbers",
     "[Tmainform]\nNormPos=\"a,b,c,d\"\nShowCmd=x\nListView2_Height=wysoko\nPanel4_Width=-\n"
     "play=g\xc5\x82o\xc5\x9bno\n",
     true},
    {"ValuesOutOfRange",
     "[Tmainform]\nNormPos=\"99999999999,-5,3,4\"\nListView2_Height=-2147483649\n"
     "Panel4_Width=2147483647\nplay=99999999999999\n",
     true},
    {"PlacementInsideOut", "[Tmainform]\nNormPos=\"900,700,100,120\"\nShowCmd=3\n", true},
    {"CutInTheMiddle", "", false},
};

class CorruptSettingsTest : public SettingsFaultsTest,
                            public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsTest, StartsOnTheDefaultsAndClosesAsEver) {
    std::string bytes = GetParam().bytes;
    if (bytes.empty()) {
        Start();
        ASSERT_TRUE(CloseAnswering(QMessageBox::Yes));
        Stop();
        bytes = SettingsBytes();
        ASSERT_GT(bytes.size(), 20u);
        bytes.resize(bytes.size() / 2);
        desktop->messages.clear();
    }
    WriteSettingsBytes(bytes);
    Start();
    ExpectStartedWithTheRecipe();
    if (GetParam().designSize) {
        EXPECT_EQ(window->size(), QSize(kDesignWidth, kDesignHeight));
    }

    // Closing still asks, closes, and leaves settings the next start can read.
    window->move(40, 30);
    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
    Stop();
    desktop->messages.clear();
    Start();
    ExpectStartedWithTheRecipe();
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptSettingsTest, testing::ValuesIn(kCorruptCases),
                         [](const testing::TestParamInfo<CorruptCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Not writable -----------------------------------------------------------------------------

enum class Unwritable {
    // Read-only file in a read-only folder. Root writes through permission bits, so under
    // root this one cannot be made and is skipped.
    ReadOnlyFileAndFolder,
    // A folder where the file should be: nothing, root included, can write the file there.
    FolderInPlaceOfTheFile,
};

struct UnwritableCase {
    const char* name;
    Unwritable fault;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
    *out << c.name;
}

const UnwritableCase kUnwritableCases[] = {
    {"ReadOnlyFileAndFolder", Unwritable::ReadOnlyFileAndFolder},
    {"FolderInPlaceOfTheFile", Unwritable::FolderInPlaceOfTheFile},
};

class UnwritableSettingsTest : public SettingsFaultsTest,
                               public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableSettingsTest, StartsAndClosesWithoutTouchingIt) {
    if (GetParam().fault == Unwritable::ReadOnlyFileAndFolder) {
        std::filesystem::permissions(SettingsPath(), std::filesystem::perms::owner_read);
        std::filesystem::permissions(root, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
        if (CanCreateFileIn(root))
            GTEST_SKIP() << "permission bits do not bind this process (root)";
    } else {
        std::filesystem::remove(SettingsPath());
        std::filesystem::create_directory(SettingsPath());
    }
    const Tree before = SettingsFolderItself();
    const std::string bytes =
        std::filesystem::is_regular_file(SettingsPath()) ? SettingsBytes() : std::string();

    Start();
    ExpectStartedWithTheRecipe();
    // The question still comes, a No still keeps the window, a Yes still closes it.
    EXPECT_FALSE(CloseAnswering(QMessageBox::No));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(CloseAnswering(QMessageBox::Yes));
    ASSERT_EQ(desktop->messages.size(), 2u);
    EXPECT_EQ(desktop->messages[0].text, "Koniec pracy?");
    EXPECT_EQ(desktop->messages[1].text, "Koniec pracy?");
    Stop();
    EXPECT_EQ(SettingsFolderItself(), before);
    if (!bytes.empty()) {
        EXPECT_EQ(SettingsBytes(), bytes);
    }

    desktop->messages.clear();
    Start();
    ExpectStartedWithTheRecipe();
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableSettingsTest, testing::ValuesIn(kUnwritableCases),
                         [](const testing::TestParamInfo<UnwritableCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace solvarin::test
