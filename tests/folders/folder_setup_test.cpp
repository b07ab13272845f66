/*
 * Checks what PrepareFolders does to the user's folders at program start. In installed mode it
 * makes the notes and comments folders, copies the delivered support files into the notes and the
 * page folder, and on later starts treats the two differently: existing notes are kept, page
 * folder copies are brought back to the delivered content. A portable folder is left alone.
 * InstalledFolder builds the installed layout in a temporary folder, and tests that need a second
 * start call PrepareFolders again on it.
 */
#include "core/model/folder_setup.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// An installed prefix with read-only delivered support files, and the user's folders beside it.
class InstalledFolder {
public:
    // Each file's text names the folder it came from, so a test can tell a copy from data/ from
    // one out of notes/. The files are written first and made read-only afterwards.
    InstalledFolder() {
        const fs::path shared = dir_.root() / "share" / "solvarin";
        for (const char* sub : {"data", "notes"}) {
            fs::create_directories(shared / sub);
            TempFolder::Write(shared / sub / "style.css", std::string("css of ") + sub);
            TempFolder::Write(shared / sub / "ks.gif", std::string("gif of ") + sub);
            for (const char* name : {"style.css", "ks.gif"})
                fs::permissions(shared / sub / name, fs::perms::owner_read | fs::perms::group_read |
                                                         fs::perms::others_read);
        }
        // The paths depend on the temporary root, so the folder is built here rather than in an
        // initialiser; it is set for every later call of folder().
        folder_.emplace(shared,
                        UserFolders{dir_.root() / "d" / "solvarin", dir_.root() / "c" / "solvarin",
                                    dir_.root() / "k" / "solvarin"});
    }
    const ProgramFolder& folder() const { return *folder_; }
    // Takes "d", "c" or "k" for the data, cache or config folder given to the constructor.
    fs::path user(const char* sub) const { return dir_.root() / sub / "solvarin"; }

private:
    TempFolder dir_;
    std::optional<ProgramFolder> folder_;
};

TEST(PrepareFolders, FirstInstalledStartLaysOutTheUsersFolders) {
    InstalledFolder inst;
    PrepareFolders(inst.folder());
    const fs::path notes = inst.user("d") / "notes";
    EXPECT_EQ(TempFolder::Read(notes / "style.css"), "css of notes");
    EXPECT_EQ(TempFolder::Read(notes / "ks.gif"), "gif of notes");
    EXPECT_TRUE(fs::is_directory(inst.user("d") / "komentarze"));
    EXPECT_EQ(TempFolder::Read(inst.user("c") / "style.css"), "css of data");
    EXPECT_EQ(TempFolder::Read(inst.user("c") / "ks.gif"), "gif of data");
    // The copies are the user's to replace, whatever the installed files' mode.
    for (const fs::path& copy : {notes / "ks.gif", inst.user("c") / "ks.gif"})
        EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A page folder copy grown huge (sparse, 100 GiB) is told apart from the delivered one without
// being read whole: within 1 GiB of address space the start replaces it.
TEST(PrepareFolders, AHugeCopyInThePageFolderIsReplacedWithinBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
#endif
    InstalledFolder inst;
    PrepareFolders(inst.folder());
    const fs::path copy = inst.user("c") / "style.css";
    // The copy starts with the delivered text and is then stretched with zero bytes, so its
    // beginning matches and only its length or its tail gives it away.
    TempFolder::Write(copy, "css of data");
    fs::resize_file(copy, std::uintmax_t{100} << 30);
    // The limits below last for the rest of a process, so they are set in a child and the test
    // program keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{std::size_t{1} << 30, std::size_t{1} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        ::alarm(60);
        // The child leaves through _exit, which skips destructors; a normal return would let its
        // copy of inst clean up the folder the parent still reads.
        try {
            PrepareFolders(inst.folder());
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 1 means PrepareFolders threw, for instance on running out of memory. A child
    // killed by the 60-second alarm did not exit normally and fails the first condition.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(TempFolder::Read(copy), "css of data");
}

TEST(PrepareFolders, LaterStartsNeverOverwriteTheCooksFiles) {
    InstalledFolder inst;
    PrepareFolders(inst.folder());
    const fs::path notes = inst.user("d") / "notes";
    // Three states of a file before the second start: changed by the cook and kept, deleted from
    // the notes and delivered again, stale in the page folder and replaced.
    TempFolder::Write(notes / "style.css", "the cook's own style");
    TempFolder::Write(notes / "Bigos", "an entry");
    fs::remove(notes / "ks.gif");
    TempFolder::Write(inst.user("d") / "komentarze" / "Bigos.txt", "a comment");
    TempFolder::Write(inst.user("c") / "style.css", "stale");
    PrepareFolders(inst.folder());
    EXPECT_EQ(TempFolder::Read(notes / "style.css"), "the cook's own style");
    EXPECT_EQ(TempFolder::Read(notes / "Bigos"), "an entry");
    EXPECT_EQ(TempFolder::Read(notes / "ks.gif"), "gif of notes");
    EXPECT_EQ(TempFolder::Read(inst.user("d") / "komentarze" / "Bigos.txt"), "a comment");
    EXPECT_EQ(TempFolder::Read(inst.user("c") / "style.css"), "css of data");
}

TEST(PrepareFolders, PortableFolderIsLeftAsItIs) {
    TempFolder dir;
    // Taking notes/ away first shows that the portable start doesn't even recreate a missing
    // folder.
    fs::remove(dir.root() / "notes");
    PrepareFolders(dir.folder());
    EXPECT_FALSE(fs::exists(dir.root() / "notes"));
    EXPECT_FALSE(fs::exists(dir.root() / "data" / "style.css"));
}

TEST(PrepareFolders, AFolderThatCannotBeMadeIsAFileError) {
    TempFolder dir;
    // A plain file where a parent folder is needed makes creation fail whatever the user's rights,
    // which a permission bit would not do for root.
    TempFolder::Write(dir.root() / "plik", "x");
    const ProgramFolder folder(dir.root(), UserFolders{dir.root() / "plik" / "solvarin",
                                                       dir.root() / "c" / "solvarin",
                                                       dir.root() / "k" / "solvarin"});
    try {
        PrepareFolders(folder);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The error names the folder that was wanted, not the file standing in its way.
        EXPECT_EQ(e.path(), dir.root() / "plik" / "solvarin" / "notes");
        EXPECT_TRUE(std::string(e.what()).starts_with("Nie można utworzyć folderu "));
    }
}

} // namespace
} // namespace solvarin
