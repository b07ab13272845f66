/*
 * Checks reading and writing of text files on a real folder made afresh for each test. Text is
 * written with every line break as CR LF and its other bytes unchanged, and a failed call throws a
 * FileError. The tests look at the raw bytes and at the files left in the folder, not just at what
 * the reader returns.
 */
#include "core/text/text_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/text/errors.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;

class TextFile : public ::testing::Test {
protected:
    // The name joins the seed and the test's name, so tests of one run do not share a folder. It
    // is cleared first because a run cut short may have left files under the same name.
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("solvarin-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Reads without the code under test, in binary mode, so that a fault shared by writer and
    // reader cannot hide.
    std::string Raw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir_;
};

// CR LF counts as one break and a lone CR or LF as one each. A missing last break is added, but
// empty text stays empty.
TEST(NormalizeLines, EveryBreakBecomesCrLf) {
    const struct {
        const char *in, *out;
    } rows[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\nb\rc\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"a\n\n", "a\r\n\r\n"},
        {"\r", "\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\n\r", "a\r\n\r\n"}, // LF then a lone CR: two breaks
    };
    for (const auto& r : rows)
        EXPECT_EQ(NormalizeLines(r.in), r.out) << r.in;
}

TEST_F(TextFile, WriteThenReadKeepsBytes) {
    const fs::path p = dir_ / "kom.txt";
    WriteTextFile(p, "pierwsza \xB3\xF3\xBF\x6Bo\ndruga");
    EXPECT_EQ(Raw(p), "pierwsza \xB3\xF3\xBFko\r\ndruga\r\n");
    EXPECT_EQ(ReadTextFile(p), "pierwsza \xB3\xF3\xBFko\r\ndruga\r\n");
    WriteTextFile(p, "");
    EXPECT_EQ(Raw(p), "");
    EXPECT_EQ(ReadTextFile(p), "");
}

TEST_F(TextFile, ReadStopsAtTheBytesAsked) {
    // Larger than one read, so that the stop falls inside the second.
    const std::string bytes(100000, 'x');
    const fs::path p = dir_ / "duzy";
    WriteFileAtomic(p, bytes);
    EXPECT_EQ(ReadFileBytes(p, 70000), bytes.substr(0, 70000));
    // A limit beyond the end is no error: the whole file comes back.
    EXPECT_EQ(ReadFileBytes(p, 200000), bytes);
}

TEST_F(TextFile, FailuresCarryPathAndReason) {
    try {
        ReadTextFile(dir_ / "brak.html");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir_ / "brak.html");
        EXPECT_NE(std::string(e.what()).find("Nie ma takiego pliku ani folderu"), std::string::npos)
            << e.what();
    }
    // The writer does not create a missing parent folder.
    EXPECT_THROW(WriteTextFile(dir_ / "nie-ma" / "x.txt", "a"), FileError);
}

TEST_F(TextFile, FailedWriteLeavesOldContentAndNoTemporary) {
    const fs::path target = dir_ / "sub";
    fs::create_directory(target); // a folder cannot be replaced by a file
    EXPECT_THROW(WriteTextFile(target, "x"), FileError);
    EXPECT_TRUE(fs::is_directory(target));

    const fs::path p = dir_ / "strona.html";
    WriteTextFile(p, "stara");
    WriteTextFile(p, "nowa");
    EXPECT_EQ(Raw(p), "nowa\r\n");
    // Only regular files count, so the folder "sub" is left out and the one file expected is
    // strona.html.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1); // no temporary left behind
}

} // namespace
} // namespace solvarin
