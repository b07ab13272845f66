// The cook's folders as an attacker or an odd file system leaves them: FIFOs in place of
// files, processes killed in the middle of a write, names at the file system's length limit,
// names of the notebook's support files, titles with bytes the code page lacks, a folder that
// cannot be written. Each operation runs in a child process with an alarm, so a blocked open
// fails the test instead of hanging the run.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/model/collection.h"
#include "core/notebook/comments.h"
#include "core/notebook/file_names.h"
#include "core/notebook/notebook.h"
#include "core/render/recipe_page.h"
#include "core/render/saved_page.h"
#include "core/render/shopping_list.h"
#include "core/text/errors.h"
#include "core/text/regular_file.h"
#include "core/text/system_reason.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

constexpr int kAlarmSeconds = 10;

// Runs `body` in a child process; its result, or a failure when it blocked or crashed.
testing::AssertionResult InChild(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child < 0)
        return testing::AssertionFailure() << "fork failed";
    if (child == 0) {
        ::alarm(kAlarmSeconds);
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            ok = false;
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return testing::AssertionFailure()
               << (WTERMSIG(status) == SIGALRM ? "blocked" : "killed by a signal");
    if (WEXITSTATUS(status) != 0)
        return testing::AssertionFailure() << "the check in the child failed";
    return testing::AssertionSuccess();
}

// Whether `call` throws a FileError whose message holds `reason`.
bool ThrowsFileError(const std::function<void()>& call, const std::string& reason) {
    try {
        call();
    } catch (const FileError& e) {
        return std::string(e.what()).find(reason) != std::string::npos;
    }
    return false;
}

std::set<std::string> Names(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

void MakeFifo(const std::filesystem::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
}

// --- FIFOs -----------------------------------------------------------------------------------

TEST(Fifo, EveryReaderRefusesItAsNotAFileWithoutWaiting) {
    struct Case {
        const char* name;
        const char* fifo; // relative to the program folder
        std::function<void(const ProgramFolder&)> call;
    };
    const TKolekcja dicts;
    TPrzepis bigos;
    bigos.tytul = "Bigos";
    const Case cases[] = {
        {"comment", "komentarze/Bigos.txt",
         [](const ProgramFolder& f) { LoadComment(f, "Bigos"); }},
        {"page template", "data/szablon.html",
         [&](const ProgramFolder& f) { RenderToPageFile(f, bigos, dicts); }},
        {"shopping template", "data/szablon_produkty.html",
         [&](const ProgramFolder& f) { StoreShoppingList(f, bigos, ParseIlosc("1"), dicts); }},
        {"page file for the notebook", "data/temp.html",
         [](const ProgramFolder& f) { AddPageToNotebook(f, "Bigos"); }},
        {"page file for saving", "data/temp.html",
         [](const ProgramFolder& f) { SavePage(f, f.katalog() / "zapis"); }},
    };
    for (const Case& c : cases) {
        TempFolder t;
        MakeFifo(t.root() / c.fifo);
        const ProgramFolder folder = t.folder();
        EXPECT_TRUE(InChild([&] {
            return ThrowsFileError([&] { c.call(folder); }, kNotAFileReason);
        })) << c.name;
    }
}

TEST(Fifo, AnEntryOfTheNameIsKeptAndNeverOpened) {
    TempFolder t;
    TempFolder::Write(t.root() / "data" / "temp.html", "strona\r\n");
    MakeFifo(t.root() / "notes" / "Bigos");
    const ProgramFolder folder = t.folder();
    EXPECT_TRUE(InChild([&] {
        AddPageToNotebook(folder, "Bigos");
        return true;
    }));
    EXPECT_TRUE(std::filesystem::is_fifo(t.root() / "notes" / "Bigos"));
}

TEST(Fifo, ADeviceAndAFolderAreNoFilesEither) {
    std::string reason;
    EXPECT_EQ(OpenRegularFile("/dev/zero", reason), -1);
    EXPECT_EQ(reason, kNotAFileReason);
    EXPECT_EQ(OpenRegularFile("/", reason), -1);
    EXPECT_EQ(reason, SystemReason(EISDIR));
    EXPECT_FALSE(IsRegularFile("/dev/null"));
    EXPECT_FALSE(IsRegularFile("/nonexistent/x"));
}

// --- Kills during a write --------------------------------------------------------------------

// Runs `write` in a child; when `killAfter` is set, kills it after that many microseconds.
// Returns how long the child lived, in microseconds.
long RunChild(const std::function<void()>& write, std::optional<long> killAfter) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == -1)
        return -1;
    if (child == 0) {
        write();
        ::_exit(0);
    }
    if (killAfter) {
        ::usleep(static_cast<useconds_t>(*killAfter));
        ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
}

// Kills `write` in a child after a random delay, `tries` times, then lets one more run to its
// end; `after` looks at what is left each time. The delays are drawn up to a little beyond
// one whole write as measured here first, so the kills fall all through the write however
// fast this machine (or a sanitizer build) runs it.
void KillDuring(
    int tries, const std::function<void()>& write,
    const std::function<void(int)>& after = [](int) {}) {
    const long whole = RunChild(write, std::nullopt);
    ASSERT_GT(whole, 0);
    after(-1);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<long> delay(0, whole + whole / 4);
    for (int i = 0; i < tries; ++i) {
        ASSERT_GE(RunChild(write, delay(rng)), 0);
        after(i);
    }
    ASSERT_GT(RunChild(write, std::nullopt), 0);
    after(tries);
}

std::string BigPage() {
    std::string page;
    for (int i = 0; i < 200000; ++i)
        page += "<tr><td>1 szklanka mąki</td></tr>\r\n";
    return page + "<a href=\"$dodaj_przepis$\">[dodaj do notesu]</a>\r\n";
}

TEST(Kill, ANotebookAddLeavesTheEntryWholeOrAbsentAndNothingElse) {
    TempFolder t;
    const std::string page = BigPage();
    TempFolder::Write(t.root() / "data" / "temp.html", page);
    const std::string stored = ReplaceAll(page, "[dodaj do notesu]", "");
    const ProgramFolder folder = t.folder();
    const auto entry = t.root() / "notes" / "Bigos";
    int whole = 0;
    int torn = 0;
    KillDuring(
        30, [&] { AddPageToNotebook(folder, "Bigos"); },
        [&](int) {
            const std::set<std::string> names = Names(t.root() / "notes");
            if (names.empty())
                return;
            EXPECT_EQ(names, std::set<std::string>{"Bigos"});
            if (TempFolder::Read(entry) == stored)
                ++whole;
            else
                ++torn;
            std::filesystem::remove(entry);
        });
    EXPECT_EQ(torn, 0) << "entries torn or left with the label";
    // The first and the last add ran to their end.
    EXPECT_GE(whole, 2);
}

TEST(Kill, CommentSavesLeaveOnlyTemporaryNamesThatTheStartRemoves) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    const std::string text(8 << 20, 'k');
    SaveComment(folder, "Bigos", "stary");
    KillDuring(30, [&] { SaveComment(folder, "Bigos", text); });
    const auto dir = t.root() / "komentarze";
    for (const std::string& name : Names(dir))
        EXPECT_TRUE(name == "Bigos.txt" || IsTempFileName(name)) << name;
    const std::string kept = TempFolder::Read(dir / "Bigos.txt");
    EXPECT_TRUE(kept == "stary\r\n" || kept == NormalizeLines(text));
    RemoveStaleTempFiles(dir);
    EXPECT_EQ(Names(dir), std::set<std::string>{"Bigos.txt"});
}

TEST(TempFiles, OursAreRecognisedHiddenFromTheNotebookAndRemovedAtStart) {
    struct Case {
        const char* name;
        bool ours;
    } cases[] = {
        {".solvarin-0123456789abcdef.tmp", true},
        {"Bigos.txt.0123456789abcdef.tmp", true}, // an older writer's
        {"Bigos.0123456789abcdef.tmp", true},
        {".solvarin-0123456789abcdeg.tmp", false},
        {".solvarin-0123456789abcdef.tm", false},
        {"0123456789abcdef.tmp", false},
        {".0123456789abcdef.tmp", false},
        {"Bigos.tmp", false},
        {"Bigos", false},
    };
    TempFolder t;
    const auto notes = t.root() / "notes";
    std::set<std::string> kept;
    for (const Case& c : cases) {
        EXPECT_EQ(IsTempFileName(c.name), c.ours) << c.name;
        TempFolder::Write(notes / c.name, "x");
        if (!c.ours)
            kept.insert(c.name);
    }
    std::filesystem::create_directory(notes / ".solvarin-fedcba9876543210.tmp");
    const std::vector<std::string> listed = ListNotebook(t.folder());
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), kept);
    RemoveStaleTempFiles(notes);
    kept.insert(".solvarin-fedcba9876543210.tmp"); // a folder is never ours
    EXPECT_EQ(Names(notes), kept);
}

// A writer killed between naming its temporary file and renaming it leaves the file in the
// folder of what it saved: the page, notebook and comment folders, the own recipes' folder, and
// the folder of the plan and the name lists. The start removes ours from each, nothing else.
TEST(TempFiles, TheStartRemovesLeftoversBesideEveryFileTheProgramWrites) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    const std::filesystem::path dirs[] = {folder.PageFile().parent_path(),
                                          folder.NotesDir(),
                                          folder.CommentsDir(),
                                          folder.OwnRecipesFile().parent_path(),
                                          folder.PlanFile().parent_path(),
                                          folder.FavouritesFile().parent_path(),
                                          folder.PantryFile().parent_path(),
                                          folder.StaplesFile().parent_path(),
                                          folder.OwnRecipesBackup().parent_path()};
    for (const std::filesystem::path& dir : dirs) {
        std::filesystem::create_directories(dir);
        TempFolder::Write(dir / ".solvarin-0123456789abcdef.tmp", "x");
        TempFolder::Write(dir / "kucharza.txt", "x");
    }
    RemoveLeftoverTempFiles(folder);
    for (const std::filesystem::path& dir : dirs) {
        EXPECT_FALSE(std::filesystem::exists(dir / ".solvarin-0123456789abcdef.tmp")) << dir;
        EXPECT_TRUE(std::filesystem::exists(dir / "kucharza.txt")) << dir;
    }
}

// A temporary file is stale only when no process holds it: one a writer holds locked (here,
// another process, or this one through its own descriptor) stays through a sweep, and so does
// anything of a temporary name that is no regular file; an unheld one goes.
TEST(TempFiles, TheSweepRemovesOnlyWhatNoWriterHolds) {
    TempFolder t;
    const auto dir = t.root() / "notes";
    const auto name = [](int n) {
        char text[40];
        std::snprintf(text, sizeof text, ".solvarin-%016x.tmp", n);
        return std::string(text);
    };
    const auto write = [&](int n) {
        TempFolder::Write(dir / name(n), "zapis");
        return dir / name(n);
    };
    const std::filesystem::path left = write(1), heldHere = write(2), heldByChild = write(3);
    const std::filesystem::path olderLeft = dir / "Bigos.txt.0123456789abcdef.tmp";
    TempFolder::Write(olderLeft, "x");
    ASSERT_EQ(::mkfifo((dir / name(4)).c_str(), 0600), 0);
    TempFolder::Write(dir / "kucharza.txt", "x");
    std::filesystem::create_symlink("kucharza.txt", dir / name(5));

    const int fd = ::open(heldHere.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int held = ::open(heldByChild.c_str(), O_RDONLY);
        const char ok = held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
        [[maybe_unused]] const ssize_t said = ::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');

    RemoveStaleTempFiles(dir);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(fd);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(olderLeft));
    EXPECT_EQ(TempFolder::Read(heldHere), "zapis");
    EXPECT_EQ(TempFolder::Read(heldByChild), "zapis");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / name(4)));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name(5)));
    EXPECT_EQ(TempFolder::Read(dir / "kucharza.txt"), "x");
    // Once its holder has ended, the next sweep takes it.
    RemoveStaleTempFiles(dir);
    EXPECT_FALSE(std::filesystem::exists(heldByChild));
}

// Saves while another run sweeps the same folder all the time: no save loses its file to the
// sweep (each keeps it locked until it has its final name), and every one succeeds.
TEST(TempFiles, SavesAndASweepAtTheSameTimeNeverMeet) {
    TempFolder t;
    const auto dir = t.root() / "komentarze";
    std::atomic<bool> done{false};
    std::thread sweeper([&] {
        while (!done)
            RemoveStaleTempFiles(dir);
    });
    int failed = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            WriteFileAtomic(dir / "Bigos.txt", std::to_string(i));
        } catch (const FileError&) {
            ++failed;
        }
    }
    done = true;
    sweeper.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(TempFolder::Read(dir / "Bigos.txt"), "2999");
}

// --- Names at the length limit ---------------------------------------------------------------

TEST(LongNames, ANameTheFileSystemTakesWorksForEveryWriter) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    TempFolder::Write(t.root() / "data" / "temp.html", "strona\r\n");
    TempFolder::Write(t.root() / "data" / "szablon_produkty.html", "{title}");
    const TKolekcja dicts;
    // 255 bytes on disk each: ASCII, and Polish letters of two UTF-8 bytes.
    const std::string comment(251, 'k');                       // + ".txt"
    const std::string entry(255, 'e');                         //
    const std::string polish = std::string(127, '\xBF') + "a"; // 127 "ż" + "a"
    TPrzepis list;
    list.tytul = std::string(244, 's'); // + " składniki", 11 bytes
    SaveComment(folder, comment, "tekst");
    EXPECT_EQ(LoadComment(folder, comment), "tekst\r\n");
    AddPageToNotebook(folder, entry);
    AddPageToNotebook(folder, polish);
    StoreShoppingList(folder, list, ParseIlosc("1"), dicts);
    EXPECT_EQ(Names(t.root() / "notes").size(), 3u);
    // One byte more is the file system's refusal, with its reason.
    EXPECT_TRUE(ThrowsFileError([&] { AddPageToNotebook(folder, entry + "e"); },
                                SystemReason(ENAMETOOLONG)));
}

// --- Support files ---------------------------------------------------------------------------

TEST(SupportFiles, TheirNamesAndHiddenNamesAreNoEntries) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    TempFolder::Write(t.root() / "data" / "temp.html", "strona\r\n");
    TempFolder::Write(t.root() / "notes" / "ks.gif", "GIF89a");
    TempFolder::Write(t.root() / "notes" / "style.css", "body{}");
    for (const char* title : {"ks.gif", "style.css", ".solvarin-0123456789abcdef.tmp"})
        EXPECT_THROW(AddPageToNotebook(folder, title), InvalidTitleError) << title;
    EXPECT_EQ(TempFolder::Read(t.root() / "notes" / "ks.gif"), "GIF89a");
    EXPECT_EQ(TempFolder::Read(t.root() / "notes" / "style.css"), "body{}");
    EXPECT_EQ(Names(t.root() / "notes"), (std::set<std::string>{"ks.gif", "style.css"}));
    // Other letter cases are ordinary entries, as the list shows them.
    EXPECT_NO_THROW(AddPageToNotebook(folder, "KS.GIF"));
}

// --- Titles with bytes the code page lacks ---------------------------------------------------

TEST(TitleNames, EveryTitleHasAFileNameOfItsOwn) {
    struct Case {
        std::string tytul;
        std::string file;
    } cases[] = {
        {"Zupa\x81", "Zupa%81"},
        {"Zupa\x83", "Zupa%83"},
        {"\x88\x90\x98", "%88%90%98"},
        {"Ciasto 100%", "Ciasto 100%"},
        {"50% cukru", "50% cukru"},
        {"Zupa%81", "Zupa%2581"},
        {"%25", "%2525"},
        {"%2581", "%252581"},
        {"\xBFurek", "\xC5\xBCurek"},
    };
    std::set<std::string> files;
    for (const Case& c : cases) {
        EXPECT_EQ(TitleFileName(c.tytul)->string(), c.file) << c.tytul;
        files.insert(c.file);
    }
    EXPECT_EQ(files.size(), std::size(cases));
    TempFolder t;
    SaveComment(t.folder(), "Zupa\x81", "pierwsza");
    SaveComment(t.folder(), "Zupa\x83", "druga");
    EXPECT_EQ(LoadComment(t.folder(), "Zupa\x81"), "pierwsza\r\n");
    EXPECT_EQ(LoadComment(t.folder(), "Zupa\x83"), "druga\r\n");
}

// --- A folder that cannot be written ---------------------------------------------------------

// Gives up the privilege that lets root write anywhere, for this (child) process only.
bool DropFileOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

TEST(ReadOnlyFolder, AnAddReportsTheReasonOfTheCallThatFailed) {
    TempFolder t;
    TempFolder::Write(t.root() / "data" / "temp.html", "strona\r\n");
    TempFolder::Write(t.root() / "data" / "szablon_produkty.html", "{title}");
    std::filesystem::permissions(t.root() / "notes", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    const ProgramFolder folder = t.folder();
    const TKolekcja dicts;
    TPrzepis bigos;
    bigos.tytul = "Bigos";
    EXPECT_TRUE(InChild([&] {
        return DropFileOverrides() &&
               ThrowsFileError([&] { AddPageToNotebook(folder, "Bigos"); }, SystemReason(EACCES)) &&
               ThrowsFileError([&] { StoreShoppingList(folder, bigos, ParseIlosc("1"), dicts); },
                               SystemReason(EACCES));
    }));
    std::filesystem::permissions(t.root() / "notes", std::filesystem::perms::owner_all);
    EXPECT_TRUE(Names(t.root() / "notes").empty());
}

} // namespace
} // namespace solvarin
