// Where the file dialogs of each kind open: the desktop's folder for the kind at first, then
// where the cook last was for that kind, kept apart per kind and across starts.

#include <QDir>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "tests/ui_support/test_environment.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/file_places.h"
#include "ui/main/main_settings.h"

namespace solvarin::test {
namespace {

struct KindCase {
    const char* name;
    FileKind kind;
    const char* desktopFolder; // the user-dirs.dirs folder it opens in first
    bool chosenIsTheFolder;    // the dialog hands over a folder, not a file in it
};

const KindCase kKinds[] = {
    {"import", FileKind::Import, "Pobrane", false},
    {"export", FileKind::Export, "Dokumenty", false},
    {"photo", FileKind::Photo, "Obrazy", false},
    {"book folder", FileKind::BookFolder, "Dokumenty", true},
};

class FilePlacesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* sub : {"Pobrane", "Dokumenty", "Obrazy", "wybrane/ksiazka", "dom"})
            std::filesystem::create_directories(root / sub);
        TempFolder::Write(UserDirs(),
                          "XDG_DOWNLOAD_DIR=\"" + (root / "Pobrane").string() +
                              "\"\nXDG_DOCUMENTS_DIR=\"" + (root / "Dokumenty").string() +
                              "\"\nXDG_PICTURES_DIR=\"" + (root / "Obrazy").string() + "\"\n");
    }

    void TearDown() override {
        std::filesystem::remove(UserDirs());
        WindowTest::TearDown();
    }

    static std::filesystem::path UserDirs() { return ConfigFolder() / "user-dirs.dirs"; }

    QString In(const char* sub) const { return QString::fromStdString((root / sub).string()); }
};

TEST_F(FilePlacesTest, EachKindOpensFirstInItsDesktopFolderThenWhereTheCookLastWas) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        MainSettings settings{ProgramFolder(root)};
        FilePlaces places(settings);
        EXPECT_EQ(places.StartFolderFor(c.kind), In(c.desktopFolder));

        // A cancelled dialog hands over nothing and moves nothing.
        places.RememberFolderFor(c.kind, QString());
        EXPECT_EQ(places.StartFolderFor(c.kind), In(c.desktopFolder));

        const QString chosen =
            c.chosenIsTheFolder ? In("wybrane/ksiazka") : In("wybrane/ksiazka") + "/plik.xml";
        places.RememberFolderFor(c.kind, chosen);
        EXPECT_EQ(places.StartFolderFor(c.kind), In("wybrane/ksiazka"));
        // Kept for the next start.
        MainSettings again{ProgramFolder(root)};
        EXPECT_EQ(FilePlaces(again).StartFolderFor(c.kind), In("wybrane/ksiazka"));
        ForgetStoredSettings();
    }
}

TEST_F(FilePlacesTest, EachKindIsRememberedApart) {
    MainSettings settings{ProgramFolder(root)};
    FilePlaces places(settings);
    places.RememberFolderFor(FileKind::Photo, In("dom") + "/zdjecie.jpg");
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(places.StartFolderFor(c.kind),
                  c.kind == FileKind::Photo ? In("dom") : In(c.desktopFolder));
    }
}

// A remembered folder removed since gives way to the desktop's folder; without that either,
// the dialog opens in the home folder, never in the program's own.
TEST_F(FilePlacesTest, AFolderGoneGivesWayToTheDesktopsThenToTheHome) {
    MainSettings settings{ProgramFolder(root)};
    FilePlaces places(settings);
    const ScopedEnv home("HOME", (root / "dom").c_str());
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(root / "wybrane" / "ksiazka");
        places.RememberFolderFor(c.kind, In("wybrane/ksiazka") + (c.chosenIsTheFolder ? "" : "/a"));
        std::filesystem::remove_all(root / "wybrane");
        EXPECT_EQ(places.StartFolderFor(c.kind), In(c.desktopFolder));
    }
    for (const char* sub : {"Pobrane", "Dokumenty", "Obrazy"})
        std::filesystem::remove_all(root / sub);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(places.StartFolderFor(c.kind), In("dom"));
    }
}

} // namespace
} // namespace solvarin::test
