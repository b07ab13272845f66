/*
 * Checks the size limits on the files a cook keeps: the bounded reader itself, the wording of the
 * limits, and the load and save functions of each kind of file. The last test runs every kind
 * through one sequence: an oversized file is refused for reading and for writing and stays
 * untouched, then the same file cut back to a few bytes works again.
 */
#include "core/text/bounded_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/notebook/comments.h"
#include "core/plan/plan_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

TEST(BoundedFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    TempFolder t;
    const std::filesystem::path file = t.root() / "lista.txt";
    TempFolder::Write(file, "abcde");
    // The limit is inclusive: the five bytes pass with a limit of 5 and are refused with 4.
    EXPECT_EQ(ReadBoundedFile(file, 5), "abcde");
    EXPECT_THROW(ReadBoundedFile(file, 4), FileTooLargeError);
    EXPECT_THROW(ReadBoundedFile(t.root() / "brak.txt", 4), FileError);
}

TEST(BoundedFile, LimitsAreSaidAsTheCookReadsThem) {
    EXPECT_EQ(LimitText(kMaxListBytes), "4 MB");
    EXPECT_EQ(LimitText(kMaxCommentBytes), "16 MB");
    // Units are steps of 1024: 512 << 10 is 524288 bytes and reads as "512 kB".
    EXPECT_EQ(LimitText(512 << 10), "512 kB");
    EXPECT_EQ(LimitText(100), "100 B");
}

// Each kind of cook's file read whole, with the file it lives in and its limit.
struct Kind {
    const char* name;
    std::size_t limit;
    std::filesystem::path (*where)(const ProgramFolder&);
    std::function<void(const ProgramFolder&)> read;
    // Must go through the kind's real save function, since the test also expects saving to refuse
    // a file that is too large. The pantry and comment rows save empty content, so the refusal is
    // tried for that case too.
    std::function<void(const ProgramFolder&)> write;
};

// A sparse file one byte over its kind's limit (a sane first line, then zeros) is refused
// with a Polish message naming the file and the limit, and left exactly as it was.
TEST(BoundedFile, AFileJustOverItsKindsLimitIsRefusedAndLeftAsItIs) {
    const Kind kKinds[] = {
        {"plan", kMaxListBytes, [](const ProgramFolder& f) { return f.PlanFile(); },
         [](const ProgramFolder& f) { LoadPlan(f.PlanFile()); },
         [](const ProgramFolder& f) {
             SavePlan(f.PlanFile(), {{"Zupa", 2}});
         }},
        {"favourites", kMaxListBytes, [](const ProgramFolder& f) { return f.FavouritesFile(); },
         [](const ProgramFolder& f) { LoadNameList(f.FavouritesFile()); },
         [](const ProgramFolder& f) { SaveNameList(f.FavouritesFile(), {"Zupa"}); }},
        {"pantry", kMaxListBytes, [](const ProgramFolder& f) { return f.PantryFile(); },
         [](const ProgramFolder& f) { LoadNameList(f.PantryFile()); },
         [](const ProgramFolder& f) { SaveNameList(f.PantryFile(), {}); }},
        {"staples", kMaxListBytes, [](const ProgramFolder& f) { return f.StaplesFile(); },
         [](const ProgramFolder& f) { LoadNameList(f.StaplesFile()); },
         [](const ProgramFolder& f) { SaveNameList(f.StaplesFile(), {"s\xF3l"}); }},
        {"comment", kMaxCommentBytes,
         [](const ProgramFolder& f) { return f.CommentsDir() / "Bigos.txt"; },
         [](const ProgramFolder& f) { LoadComment(f, "Bigos"); },
         [](const ProgramFolder& f) { SaveComment(f, "Bigos", ""); }},
    };
    for (const Kind& kind : kKinds) {
        TempFolder t;
        const ProgramFolder folder = t.folder();
        const std::filesystem::path file = kind.where(folder);
        const std::string head = "4\tBigos\r\n";
        TempFolder::Write(file, head);
        // Growing the file fills it with zeros after the 9 bytes of head, which reaches the size
        // without writing megabytes.
        std::filesystem::resize_file(file, kind.limit + 1);
        // Taken after the resize, which itself changes the time. Comparing it later also catches a
        // rewrite that leaves the same size and beginning.
        const auto written = std::filesystem::last_write_time(file);
        try {
            kind.read(folder);
            ADD_FAILURE() << kind.name << ": read";
        } catch (const FileTooLargeError& e) {
            // This handler has to stand before the one for std::exception, which would otherwise
            // catch the error first and report it as a failure.
            EXPECT_EQ(std::string(e.what()),
                      "Plik " + file.string() + " jest za du\u017Cy (ponad " +
                          LimitText(kind.limit) + "); nie odczytano go i zostaje bez zmian.")
                << kind.name;
            EXPECT_EQ(e.path(), file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << kind.name << ": " << e.what();
        }
        // Never read, so never replaced (nor deleted) unseen either.
        EXPECT_THROW(kind.write(folder), FileTooLargeError) << kind.name;
        EXPECT_EQ(std::filesystem::file_size(file), kind.limit + 1) << kind.name;
        EXPECT_EQ(std::filesystem::last_write_time(file), written) << kind.name;
        EXPECT_EQ(TempFolder::Read(file).substr(0, head.size()), head) << kind.name;
        // At the limit the file is still read.
        std::filesystem::resize_file(file, head.size());
        // Cut back to its 9 bytes, the file loads and saves, so the refusals above came from its
        // size and not from its content or place.
        EXPECT_NO_THROW(kind.read(folder)) << kind.name;
        EXPECT_NO_THROW(kind.write(folder)) << kind.name;
    }
}

} // namespace
} // namespace solvarin
