// Which local files the page view may show: the rule in either mode, with links and "..".

#include "core/model/shown_files.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

// Checks which paths ShownFile and FileInFolders accept, with each test building its own temporary
// tree on disk. ShownFile returns the path to open or throws Error, while FileInFolders returns an
// empty optional for a refusal. They treat links differently: ShownFile resolves the folder part
// and keeps the last name even when that entry links elsewhere, whereas FileInFolders follows the
// link and judges its target.
TEST(ShownFile, InstalledShowsTheDeliveredDataTheNotebookAndThePageFilesFolder) {
    test::TempFolder dir;
    const std::filesystem::path shared = dir.root() / "share";
    const UserFolders user{dir.root() / "dane", dir.root() / "cache", dir.root() / "config"};
    // Only the folders are created. The files named below are never written, so ShownFile has to
    // decide by location and not by whether the file exists.
    for (const auto& f : {shared / "data", user.data / "notes", user.cache})
        std::filesystem::create_directories(f);
    const ProgramFolder installed(shared, user);
    for (const auto& file : {shared / "data" / "szablon.html", user.data / "notes" / "Bigos",
                             user.cache / "temp.html"})
        EXPECT_EQ(ShownFile(installed, file), file);
    // The cook's other files and the rest of the prefix are no pages.
    for (const auto& file :
         {user.data / "komentarze" / "Bigos.txt", user.data / "plan.txt",
          shared / "muzyka" / "snd.mp3", user.cache / ".." / "dane" / "plan.txt"})
        EXPECT_THROW(ShownFile(installed, file), Error) << file;
}

TEST(ShownFile, TheFolderIsResolvedTheNameIsKept) {
    test::TempFolder dir;
    const ProgramFolder folder = dir.folder();
    test::TempFolder::Write(dir.root() / "poza.html", "x");
    std::filesystem::create_symlink(dir.root() / "poza.html", dir.root() / "notes" / "Moje");
    // The folder part of skrot/Moje is replaced by its target while the last name stays, which
    // gives notes/Moje and not poza.html.
    std::filesystem::create_directory_symlink(dir.root() / "notes", dir.root() / "skrot");
    // A linked entry is opened by its own path, so the link is followed on opening.
    EXPECT_EQ(ShownFile(folder, dir.root() / "notes" / "Moje"), dir.root() / "notes" / "Moje");
    // A linked folder leading into the notebook is the notebook.
    EXPECT_EQ(ShownFile(folder, dir.root() / "skrot" / "Moje"), dir.root() / "notes" / "Moje");
    // The folder x is never created, so x/.. has to cancel out without it.
    EXPECT_EQ(ShownFile(folder, dir.root() / "notes" / "x" / ".." / "Moje"),
              dir.root() / "notes" / "Moje");
    // The first path leads to a file that exists, so it is refused for its place. The relative
    // path is refused although notes/Moje under the root is accepted.
    for (const std::filesystem::path& refused :
         {dir.root() / "notes" / ".." / "poza.html", dir.root() / "notes" / "..",
          std::filesystem::path("notes/Moje"), dir.root() / "notes" / "Moje" / ".."})
        EXPECT_THROW(ShownFile(folder, refused), Error) << refused;
}

TEST(FileInFolders, OnlyFilesResolvedInsideTheGivenFoldersAreLoaded) {
    test::TempFolder dir;
    const std::filesystem::path notes = dir.root() / "notes";
    const std::filesystem::path data = dir.root() / "data";
    std::filesystem::create_directory(notes / "zdjecia");
    // poza.png is written too, so its refusals below come from where it lies; brak.png is the one
    // missing file.
    for (const auto& file : {notes / "ks.gif", notes / "zdjecia" / "a.png", data / "style.css",
                             dir.root() / "poza.png"})
        test::TempFolder::Write(file, "x");
    // A picture the cook linked in from elsewhere is where the link leads: outside.
    std::filesystem::create_symlink(dir.root() / "poza.png", notes / "link.png");
    std::filesystem::create_symlink(notes / "ks.gif", data / "do-notesu.gif");
    const std::vector<std::filesystem::path> folders = {notes, data};
    // An empty loaded means refused. For a link, loaded holds the target's path:
    // data/do-notesu.gif gives notes/ks.gif.
    const struct {
        const char* behaviour;
        std::filesystem::path file;
        std::optional<std::filesystem::path> loaded;
    } cases[] = {
        {"a file of a folder", notes / "ks.gif", notes / "ks.gif"},
        {"a file below a folder", notes / "zdjecia" / "a.png", notes / "zdjecia" / "a.png"},
        {"a file of the second folder", data / "style.css", data / "style.css"},
        {"a link between two folders leads to its target", data / "do-notesu.gif",
         notes / "ks.gif"},
        {"a link out of the folders", notes / "link.png", std::nullopt},
        {"dot-dot out of the folders", notes / ".." / "poza.png", std::nullopt},
        {"a file of no folder", dir.root() / "poza.png", std::nullopt},
        {"a folder itself", notes / "zdjecia" / "..", std::nullopt},
        {"a missing file", notes / "brak.png", std::nullopt},
        {"a relative path", std::filesystem::path("notes/ks.gif"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileInFolders(folders, c.file), c.loaded) << c.behaviour;
    // The same file loads when notes is listed, so an empty list must allow nothing by default.
    EXPECT_EQ(FileInFolders({}, notes / "ks.gif"), std::nullopt);
}

} // namespace
} // namespace solvarin
