// Files far larger than any collection: a sparse file claiming 100 GiB, a run of text with no
// markup. The reader must stay within memory of the order of what it keeps, say so, and leave
// the other files alone.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/database/collection_check.h"
#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// "Przed" is complete, while "Dalej" is left open inside its description, so the bytes that follow
// belong to an unfinished recipe.
constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                   "<MelvaroExpress><przepisy>"
                                   "<przepis tytul=\"Przed\"><opis>ok</opis></przepis>"
                                   "<przepis tytul=\"Dalej\"><opis>";

// The head, then `run` bytes of `fill`, then the end of the document.
DatabaseReader::Source Document(size_t run, char fill, std::string_view tail) {
    // The position lives behind a shared pointer because the lambda's own captures are const, and
    // so that copies of the source go on from one common position.
    struct State {
        size_t at = 0;
    };
    auto state = std::make_shared<State>();
    // An owned copy, since capturing the view would tie the source to the lifetime of the caller's
    // text.
    const std::string tailText(tail);
    // Produces bytes on demand, so a long run costs the test no memory of its own. It fills the
    // buffer as far as the document goes and returns 0 once the end is reached.
    return [=](char* into, size_t size) {
        const size_t total = kHead.size() + run + tailText.size();
        size_t n = 0;
        while (n < size && state->at < total) {
            const size_t at = state->at;
            if (at < kHead.size())
                into[n] = kHead[at];
            else if (at < kHead.size() + run)
                into[n] = fill;
            else
                into[n] = tailText[at - kHead.size() - run];
            ++n;
            ++state->at;
        }
        return n;
    };
}

TEST(LongPiece, ARunOfTextPastTheLimitEndsTheDocumentAndKeepsWhatCameBefore) {
    struct Case {
        char fill;
        std::string_view tail;
    } cases[] = {
        {'x', "</opis></przepis></przepisy></MelvaroExpress>"}, // text in a field
        {'\0', ""},                                             // what a sparse file reads as
        {' ', "</opis></przepis></przepisy></MelvaroExpress>"}, // white space only
    };
    for (const Case& c : cases) {
        TKolekcja k;
        DatabaseReader reader(k);
        try {
            // More than twice the limit, so the run is too long even if part of it is taken in
            // before the length is checked.
            reader.ReadParts(Document(2 * kMaxPieceBytes + 4096, c.fill, c.tail));
            ADD_FAILURE() << "no error for fill " << int(c.fill);
        } catch (const DocumentTooLargeError& e) {
            // The counter holds the recipes completed before the error: "Przed" counts, the open
            // "Dalej" does not, and the collection below agrees.
            EXPECT_EQ(e.counter(), 1);
            EXPECT_NE(std::string(e.what()).find("16 MB"), std::string::npos);
        }
        ASSERT_EQ(k.przepisy.size(), 1u);
        EXPECT_EQ(k.przepisy[0].tytul, "Przed");
    }
}

TEST(LongPiece, APieceWithinTheLimitIsReadWhole) {
    TKolekcja k;
    DatabaseReader reader(k);
    // 4096 bytes under the limit. The description must arrive as a single entry of full length,
    // neither cut nor split, and both recipes are counted.
    EXPECT_EQ(reader.ReadParts(Document(kMaxPieceBytes - 4096, 'x',
                                        "</opis></przepis></przepisy></MelvaroExpress>")),
              2);
    ASSERT_EQ(k.przepisy.size(), 2u);
    ASSERT_EQ(k.przepisy[1].opis.size(), 1u);
    EXPECT_EQ(k.przepisy[1].opis[0].size(), kMaxPieceBytes - 4096);
}

TEST(LongPiece, AnUnendedTagOrDeclarationPastTheLimitEndsTheDocumentToo) {
    // Neither start is ever closed: one stays inside the XML declaration, the other inside an
    // attribute value. This covers markup, where the cases above cover text between tags.
    for (const std::string& start :
         {std::string("<?xml version=\"1.0\" "), std::string("<przepisy><przepis tytul=\"")}) {
        const std::string doc = start + std::string(2 * kMaxPieceBytes + 10, 'a');
        TKolekcja k;
        DatabaseReader reader(k);
        size_t at = 0;
        EXPECT_THROW(reader.ReadParts([&](char* into, size_t size) {
            // At the end of the document this gives 0, which tells the reader that no more is
            // coming.
            const size_t n = std::min(size, doc.size() - at);
            std::memcpy(into, doc.data() + at, n);
            at += n;
            return n;
        }),
                     DocumentTooLargeError);
    }
}

TEST(LongPiece, TheCheckReportsItAndReadsTheOtherFiles) {
    TempFolder dir;
    dir.WriteData("db1.xml", std::string(kHead) + std::string(2 * kMaxPieceBytes + 1, 'x'));
    dir.WriteData("db2.xml",
                  "<MelvaroExpress><przepisy><przepis tytul=\"B\"><kategoria nazwa=\"K\"/>"
                  "</przepis></przepisy></MelvaroExpress>");
    TKolekcja k;
    const CheckReport report = CheckProgramFolder(dir.root(), k);
    // One count for each of the four data files: db1.xml keeps "Przed" and db2.xml is read as
    // usual after the failure.
    EXPECT_EQ(report.counters, (std::array<int32_t, 4>{1, 1, 0, 0}));
    ASSERT_FALSE(report.findings.empty());
    EXPECT_EQ(report.findings[0].file, "db1.xml");
    // The finding names the recipe that was open when reading stopped, although that recipe is not
    // kept. The byte given is where the long piece begins, right after the head, not where the
    // limit was passed.
    EXPECT_EQ(report.findings[0].recipe, "Dalej");
    EXPECT_EQ(report.findings[0].what, "a piece of text or markup longer than 16 MB at byte " +
                                           std::to_string(kHead.size()) +
                                           ", the rest of the file not read");
}

// The attack's own shape: db4.xml a sparse file of 100 GiB, read with the address space of the
// process bounded so that sizing anything from the file size fails at once.
TEST(SparseFile, AHundredGibibyteDatabaseIsReportedAndTheOtherFilesLoad) {
#if defined(__SANITIZE_ADDRESS__)
    // GTEST_SKIP returns from the test, so the fork below is not reached in such a build.
    GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
#endif
#endif
    TempFolder dir;
    dir.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"A\"></przepis></przepisy>"
                             "</MelvaroExpress>");
    dir.WriteData("db4.xml", kHead);
    // Growing the file adds a range that reads as zero bytes without writing it, so 100 GiB needs
    // hardly any disk space where the file system supports sparse files.
    std::filesystem::resize_file(dir.root() / "data" / "db4.xml", std::uintmax_t{100} << 30);
    // The limit is set in a child process, because it would otherwise stay in force for the tests
    // that run after this one.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // 2 GiB of address space, a fiftieth of the file's size. Soft and hard limit are the same.
        const rlimit space{rlim_t{2} << 30, rlim_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &space);
        TKolekcja k;
        std::vector<std::string> failures;
        LoadObserver observer;
        observer.failed = [&](const std::string& m) { failures.push_back(m); };
        const auto counters = LoadProgramFolder(dir.root(), k, observer);
        // db4.xml still gives the one recipe completed before the zeros, so two are loaded and
        // exactly one failure is reported. The child passes its verdict on as an exit code, since
        // a failed expectation there would not reach the parent, and leaves by _exit so that it
        // does not run on as a second test runner.
        const bool ok = counters == std::vector<int32_t>{1, 0, 0, 1} && k.przepisy.size() == 2 &&
                        failures.size() == 1 && failures[0].find("db4.xml") != std::string::npos;
        ::_exit(ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit. An uncaught allocation failure would
    // abort the child, and the signal is then shown instead.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace solvarin
