/*
 * Checks where the program looks for its delivered files and where it writes its own.
 * ChooseProgramFolder decides between portable and installed mode by a data/ folder beside the
 * executable; in installed mode XdgUserFolders supplies the user's data, cache and config bases,
 * and ProgramFolder turns all this into the path of each kind of file. Environment lookups go
 * through FakeEnvironment, so results don't depend on the variables of the machine running the
 * tests.
 */
#include "core/model/folder_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

// The returned function owns its map, so a temporary may be passed in. An unset variable gives
// nullopt while one set to "" gives an empty string, which lets the tables test the two cases
// apart.
Environment FakeEnvironment(Variables vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        // The map's std::less<> comparator allows a lookup by string_view without building a
        // std::string first.
        const auto it = vars.find(name);
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
}

// One set of variables and the three folders expected from it; the expected paths include the
// program's own solvarin folder under each base.
struct XdgCase {
    const char* name;
    Variables vars;
    const char* data;
    const char* cache;
    const char* config;
};

TEST(XdgUserFolders, FollowTheBaseDirectoryRules) {
    // Each variable is judged on its own: an absolute value is used, while an empty or relative
    // one counts as unset and falls back to HOME. So XDG_CACHE_HOME "./c" with HOME "/home/ala"
    // gives /home/ala/.cache/solvarin. HOME matters only when at least one base has to fall back
    // to it.
    const XdgCase cases[] = {
        {"home only",
         {{"HOME", "/home/ala"}},
         "/home/ala/.local/share/solvarin",
         "/home/ala/.cache/solvarin",
         "/home/ala/.config/solvarin"},
        {"all set",
         {{"HOME", "/home/ala"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CACHE_HOME", "/c"},
          {"XDG_CONFIG_HOME", "/k"}},
         "/d/solvarin",
         "/c/solvarin",
         "/k/solvarin"},
        {"data only",
         {{"HOME", "/home/ala"}, {"XDG_DATA_HOME", "/d"}},
         "/d/solvarin",
         "/home/ala/.cache/solvarin",
         "/home/ala/.config/solvarin"},
        {"config only",
         {{"HOME", "/home/ala"}, {"XDG_CONFIG_HOME", "/k"}},
         "/home/ala/.local/share/solvarin",
         "/home/ala/.cache/solvarin",
         "/k/solvarin"},
        {"empty values ignored",
         {{"HOME", "/home/ala"},
          {"XDG_DATA_HOME", ""},
          {"XDG_CACHE_HOME", ""},
          {"XDG_CONFIG_HOME", ""}},
         "/home/ala/.local/share/solvarin",
         "/home/ala/.cache/solvarin",
         "/home/ala/.config/solvarin"},
        {"relative values ignored",
         {{"HOME", "/home/ala"},
          {"XDG_DATA_HOME", "d"},
          {"XDG_CACHE_HOME", "./c"},
          {"XDG_CONFIG_HOME", "k"}},
         "/home/ala/.local/share/solvarin",
         "/home/ala/.cache/solvarin",
         "/home/ala/.config/solvarin"},
        {"no home needed when all set",
         {{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_CONFIG_HOME", "/k"}},
         "/d/solvarin",
         "/c/solvarin",
         "/k/solvarin"},
    };
    for (const XdgCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UserFolders user = XdgUserFolders(FakeEnvironment(c.vars));
        EXPECT_EQ(user.data, c.data);
        EXPECT_EQ(user.cache, c.cache);
        EXPECT_EQ(user.config, c.config);
    }
}

TEST(XdgUserFolders, NoAbsoluteBaseIsAnError) {
    // One base that cannot be resolved is enough to throw. In the last row data and cache are
    // absolute, but config has neither its own variable nor HOME; in the third, an empty HOME is
    // no better than a missing one.
    for (const Variables& vars :
         {Variables{}, Variables{{"HOME", "ala"}}, Variables{{"HOME", ""}, {"XDG_DATA_HOME", "/d"}},
          Variables{{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}}}) {
        EXPECT_THROW(XdgUserFolders(FakeEnvironment(vars)), Error);
    }
}

// Every kind of path, in both modes: written files never land in the delivered folder of an
// installed program.
TEST(ProgramFolder, EveryKindInBothModes) {
    // The constructor sets the mode: a folder alone means portable, a folder with UserFolders
    // means installed.
    const ProgramFolder portable("/p");
    const ProgramFolder installed("/usr/share/solvarin",
                                  UserFolders{"/d/solvarin", "/c/solvarin", "/k/solvarin"});
    // The lambdas capture nothing, so they convert to plain function pointers, and one accessor
    // can be run on both folders.
    struct Kind {
        const char* name;
        std::filesystem::path (*path)(const ProgramFolder&);
        const char* portable;
        const char* installed;
    };
    // In portable mode everything stays under /p. Installed, the delivered files remain under
    // /usr/share/solvarin, the page file and the lock go to the cache, settings to the config
    // folder, and the cook's own files to the data folder. Settings also change their ending, from
    // .ini to .conf. A new kind of path needs a row here with both answers.
    const Kind kinds[] = {
        {"database", [](const ProgramFolder& f) { return f.Data("db1.xml"); }, "/p/data/db1.xml",
         "/usr/share/solvarin/data/db1.xml"},
        {"page template", [](const ProgramFolder& f) { return f.PageTemplate(); },
         "/p/data/szablon.html", "/usr/share/solvarin/data/szablon.html"},
        {"shopping template", [](const ProgramFolder& f) { return f.ShoppingTemplate(); },
         "/p/data/szablon_produkty.html", "/usr/share/solvarin/data/szablon_produkty.html"},
        {"music", [](const ProgramFolder& f) { return f.MusicFile(); }, "/p/muzyka/snd.mp3",
         "/usr/share/solvarin/muzyka/snd.mp3"},
        {"delivered notes", [](const ProgramFolder& f) { return f.DeliveredNotes("ks.gif"); },
         "/p/notes/ks.gif", "/usr/share/solvarin/notes/ks.gif"},
        {"page file", [](const ProgramFolder& f) { return f.PageFile(); }, "/p/data/temp.html",
         "/c/solvarin/temp.html"},
        {"notebook", [](const ProgramFolder& f) { return f.NotesDir(); }, "/p/notes",
         "/d/solvarin/notes"},
        {"comments", [](const ProgramFolder& f) { return f.CommentsDir(); }, "/p/komentarze",
         "/d/solvarin/komentarze"},
        {"user file", [](const ProgramFolder& f) { return f.UserFile("x.txt"); }, "/p/x.txt",
         "/d/solvarin/x.txt"},
        {"own recipes", [](const ProgramFolder& f) { return f.OwnRecipesFile(); },
         "/p/moje/przepisy.xml", "/d/solvarin/moje/przepisy.xml"},
        {"plan", [](const ProgramFolder& f) { return f.PlanFile(); }, "/p/plan.txt",
         "/d/solvarin/plan.txt"},
        {"favourites", [](const ProgramFolder& f) { return f.FavouritesFile(); }, "/p/ulubione.txt",
         "/d/solvarin/ulubione.txt"},
        {"lock", [](const ProgramFolder& f) { return f.LockFile(); }, "/p/solvarin.lock",
         "/c/solvarin/solvarin.lock"},
        {"settings", [](const ProgramFolder& f) { return f.SettingsFile("solvarin"); },
         "/p/solvarin.ini", "/k/solvarin/solvarin.conf"},
        {"settings of a renamed program",
         [](const ProgramFolder& f) { return f.SettingsFile("kuchnia"); }, "/p/kuchnia.ini",
         "/k/solvarin/kuchnia.conf"},
    };
    EXPECT_EQ(portable.mode(), FolderMode::Portable);
    EXPECT_EQ(installed.mode(), FolderMode::Installed);
    EXPECT_EQ(portable.katalog(), "/p");
    EXPECT_EQ(installed.katalog(), "/usr/share/solvarin");
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.path(portable), k.portable);
        EXPECT_EQ(k.path(installed), k.installed);
    }
}

TEST(ChooseProgramFolder, DataBesideTheExecutableMeansPortable) {
    test::TempFolder dir; // has data/
    // The empty environment would make the installed mode throw, so this also shows that the
    // portable choice is made before the user's folders are looked up.
    const ProgramFolder folder = ChooseProgramFolder(dir.root(), FakeEnvironment({}));
    EXPECT_EQ(folder.mode(), FolderMode::Portable);
    EXPECT_EQ(folder.katalog(), dir.root());
    EXPECT_EQ(folder.PageFile(), dir.root() / "data" / "temp.html");
}

TEST(ChooseProgramFolder, OtherwiseInstalledRelativeToTheExecutable) {
    test::TempFolder dir;
    // A prefix moved anywhere: bin/ beside share/, no data/ beside the executable.
    const std::filesystem::path prefix = dir.root() / "gdzies" / "opt";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "solvarin" / "data");
    // Mixing the two variables shows that the bases still resolve separately here: the notes
    // follow HOME, the page file follows XDG_CACHE_HOME.
    const ProgramFolder folder = ChooseProgramFolder(
        prefix / "bin", FakeEnvironment({{"HOME", "/home/ala"}, {"XDG_CACHE_HOME", "/c"}}));
    EXPECT_EQ(folder.mode(), FolderMode::Installed);
    // Paths compare element by element without touching the disk, so an unresolved
    // bin/../share/solvarin would not be equal to this.
    EXPECT_EQ(folder.katalog(), prefix / "share" / "solvarin");
    EXPECT_EQ(folder.Data("db1.xml"), prefix / "share" / "solvarin" / "data" / "db1.xml");
    EXPECT_EQ(folder.NotesDir(), "/home/ala/.local/share/solvarin/notes");
    EXPECT_EQ(folder.PageFile(), "/c/solvarin/temp.html");
}

TEST(ChooseProgramFolder, AFileNamedDataIsNotAPortableFolder) {
    test::TempFolder dir;
    const std::filesystem::path bin = dir.root() / "bin";
    std::filesystem::create_directories(bin);
    // Only a directory counts. A check for mere existence would take this file for the portable
    // data folder.
    test::TempFolder::Write(bin / "data", "x");
    EXPECT_EQ(ChooseProgramFolder(bin, FakeEnvironment({{"HOME", "/h"}})).mode(),
              FolderMode::Installed);
}

TEST(ChooseProgramFolder, RelativeOrEmptyFolderIsAnError) {
    // The working folder's data/ must never pass for the program's own.
    test::TempFolder dir;
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow. It is moved to a folder that does hold data/, where "" or "." would look
    // portable if resolved against it.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(dir.root());
    // EXPECT_THROW records a failure and carries on, so the line restoring the working folder is
    // reached even when a row fails.
    for (const char* folder : {"", ".", "bin"})
        EXPECT_THROW(ChooseProgramFolder(folder, FakeEnvironment({{"HOME", "/h"}})), Error)
            << folder;
    std::filesystem::current_path(working);
}

TEST(RunningExecutable, IsTheTestProgramsOwnAbsolutePath) {
    const std::filesystem::path self = RunningExecutable();
    EXPECT_TRUE(self.is_absolute());
    // /proc/self/exe is Linux's link to the running program. equivalent compares the files
    // themselves, so a different spelling of the same path would pass; that is why absoluteness is
    // checked separately.
    EXPECT_TRUE(std::filesystem::equivalent(self, "/proc/self/exe"));
}

// Earlier versions kept the settings of either mode as <config base>/<program>.conf.
TEST(EarlierSettingsFile, IsInTheConfigBaseUnderTheProgramsName) {
    // An empty file means that no absolute base was found. Unlike XdgUserFolders, which throws
    // then, this lookup reports it as nullopt, so a missing home is no error here.
    struct Case {
        const char* name;
        Variables vars;
        std::optional<std::filesystem::path> file;
    };
    // The file lies directly in the config base, /k/kuchnia.conf, whereas the installed mode's
    // SettingsFile gives /k/solvarin/kuchnia.conf.
    const Case cases[] = {
        {"home only", {{"HOME", "/home/ala"}}, "/home/ala/.config/kuchnia.conf"},
        {"config base set", {{"HOME", "/home/ala"}, {"XDG_CONFIG_HOME", "/k"}}, "/k/kuchnia.conf"},
        {"relative config base ignored",
         {{"HOME", "/home/ala"}, {"XDG_CONFIG_HOME", "k"}},
         "/home/ala/.config/kuchnia.conf"},
        {"no home", {}, std::nullopt},
        {"relative home", {{"HOME", "ala"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EarlierSettingsFile(FakeEnvironment(c.vars), "kuchnia"), c.file);
    }
}

TEST(ChooseProgramFolder, PortableNeedsNoHome) {
    test::TempFolder dir;
    EXPECT_NO_THROW(ChooseProgramFolder(dir.root(), FakeEnvironment({})));
    // remove deletes a directory only when it is empty, so nothing may be written into data/
    // before this. With it gone the same call turns to the installed mode, which fails for lack of
    // a home.
    std::filesystem::remove(dir.root() / "data");
    EXPECT_THROW(ChooseProgramFolder(dir.root(), FakeEnvironment({})), Error);
}

} // namespace
} // namespace solvarin
