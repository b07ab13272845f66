/*
 * Exercises folder and single-file loading of the recipe database against temporary folders that
 * each test fills for itself. Small XML documents are loaded into a TKolekcja, and the tests then
 * check the counter returned for each file, the order of the records and the observer calls.
 * Missing files, and a folder standing where a file belongs, count as empty input and not as
 * errors.
 */
#include "core/database/database_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// Turns each observer call into one line of text, so a test can compare the whole sequence at
// once. The callbacks capture this, so the Events object must stay in place and outlive the
// observer it hands out.
struct Events {
    std::vector<std::string> log;
    LoadObserver observer() {
        return {
            [this](const std::filesystem::path& f) {
                // Only the file name is logged, because the path of the temporary folder cannot
                // appear in a fixed expected list.
                log.push_back("begin " + f.filename().string());
            },
            [this](int32_t c) { log.push_back("progress " + std::to_string(c)); },
            [this](int32_t c) { log.push_back("end " + std::to_string(c)); },
            [this](const std::string& m) { log.push_back("failed " + m); },
            {},
        };
    }
};

TEST(LoadProgramFolder, FourMissingFilesLeaveEverythingEmpty) {
    TempFolder dir;
    TKolekcja k;
    Events e;
    EXPECT_EQ(LoadProgramFolder(dir.root(), k, e.observer()), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(k.przepisy.empty());
    EXPECT_EQ(k.slwJednostki.size(), 0u);
    EXPECT_EQ(k.slwSkladniki.size(), 0u);
    // A missing file still gets its begin, progress and end calls and no failed call, so a caller
    // sees four complete rounds.
    EXPECT_EQ(e.log,
              (std::vector<std::string>{"begin db1.xml", "progress 0", "end 0", "begin db2.xml",
                                        "progress 0", "end 0", "begin db3g.xml", "progress 0",
                                        "end 0", "begin db4.xml", "progress 0", "end 0"}));
}

TEST(LoadProgramFolder, ReadsTheFourFilesInOrder) {
    TempFolder dir;
    const auto recipe = [](const char* t) {
        return std::string("<MelvaroExpress><przepisy><przepis tytul=\"") + t +
               "\"></przepis></przepisy></MelvaroExpress>";
    };
    // The files are created out of reading order, so the order one, three, four below can come
    // only from the loader.
    dir.WriteData("db4.xml", recipe("four"));
    dir.WriteData("db1.xml", recipe("one"));
    dir.WriteData("db3g.xml", recipe("three"));
    dir.WriteData("db2.xml", "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"kg\"/>"
                             "<jednostka nazwa=\"g\"/></jednostki></slowniki></MelvaroExpress>");
    TKolekcja k;
    // db2.xml holds no recipes, but its two unit entries count, hence the 2 in second place beside
    // three recipes in total.
    EXPECT_EQ(LoadProgramFolder(dir.root(), k), (std::vector<int32_t>{1, 2, 1, 1}));
    ASSERT_EQ(k.przepisy.size(), 3u);
    EXPECT_EQ(k.przepisy[0].tytul, "one");
    EXPECT_EQ(k.przepisy[1].tytul, "three");
    EXPECT_EQ(k.przepisy[2].tytul, "four");
}

// Each file's own reservation would move the records of the files before it: the list is
// reserved once, for all of them, before the first is read (recipes of more than 1 KiB each,
// as in the delivered files).
TEST(LoadProgramFolder, ReservesTheRecipeListOnceForAllFiles) {
    TempFolder dir;
    const auto recipes = [](const std::string& name) {
        std::string xml = "<MelvaroExpress><przepisy>";
        for (int i = 0; i < 8; ++i)
            xml += "<przepis tytul=\"" + name + std::to_string(i) + "\"><opis>" +
                   std::string(1100, 'x') + "</opis></przepis>";
        return xml + "</przepisy></MelvaroExpress>";
    };
    for (const char* name : kDatabaseFiles)
        dir.WriteData(name, recipes(name));
    TKolekcja k;
    std::vector<const TPrzepis*> storage;
    LoadObserver observer;
    // Notes where the recipe buffer lies after each file; a reallocation for a later file would
    // show as a different address.
    observer.end = [&](int32_t) { storage.push_back(k.przepisy.data()); };
    LoadProgramFolder(dir.root(), k, observer);
    ASSERT_EQ(k.przepisy.size(), 32u);
    EXPECT_EQ(storage, std::vector<const TPrzepis*>(4, k.przepisy.data()));
    // Eight recipes a file put db4.xml at indexes 24 to 31, so the last one is its number 7.
    EXPECT_EQ(k.przepisy[31].tytul, "db4.xml7");
}

TEST(LoadDatabase, AFolderInPlaceOfTheFileReadsAsEmpty) {
    TempFolder dir;
    // This makes db1.xml itself a directory, so the path exists but has no bytes to read.
    std::filesystem::create_directories(dir.root() / "data" / "db1.xml");
    TKolekcja k;
    EXPECT_EQ(LoadDatabase(dir.root() / "data" / "db1.xml", k), 0);
    EXPECT_TRUE(k.przepisy.empty());
}

} // namespace
} // namespace solvarin
