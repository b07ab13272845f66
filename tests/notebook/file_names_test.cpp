/*
 * Checks which strings may name a file. Titles pass through IsValidFileTitle, TitleFileName and
 * RequireTitleFileName, which must agree on each case, and valid ones are converted from
 * Windows-1250 to UTF-8. EntryPath joins a name already on disk to its folder and has a looser
 * rule.
 */
#include "core/notebook/file_names.h"

#include <gtest/gtest.h>

#include "core/model/title_file_name.h"
#include "core/text/errors.h"

namespace solvarin {
namespace {

using namespace std::string_literals;

struct TitleCase {
    const char* name;
    // A std::string, not a char pointer, so that the "nul" case keeps the bytes after its embedded
    // zero.
    std::string title;
    bool valid;
};

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, NamesAFileOnlyWhenNoPath) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(IsValidFileTitle(c.title), c.valid);
    EXPECT_EQ(TitleFileName(c.title).has_value(), c.valid);
    if (c.valid)
        EXPECT_NO_THROW(RequireTitleFileName(c.title));
    else
        EXPECT_THROW(RequireTitleFileName(c.title), InvalidTitleError);
}

// The first field becomes part of the test's name, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(TitleCase{"plain", "Bigos", true},
                      TitleCase{"spaces_and_punctuation", "Zupa? (stara) *", true},
                      TitleCase{"leading_dot", ".ukryty", true},
                      TitleCase{"three_dots", "...", true},
                      TitleCase{"polish_letters", "\xA5\xB3\xB9", true},
                      TitleCase{"empty", "", false}, TitleCase{"dot", ".", false},
                      TitleCase{"dot_dot", "..", false}, TitleCase{"slash", "../etc/passwd", false},
                      TitleCase{"trailing_slash", "a/", false},
                      TitleCase{"backslash", "..\\x", false}, TitleCase{"nul", "a\0b"s, false},
                      TitleCase{"tab", "a\tb", false}, TitleCase{"line_break", "a\r\n", false},
                      TitleCase{"delete_char", "a\x7F", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleFileName, ConvertsWindows1250ToUtf8) {
    // The literals are split because a hex escape would swallow a following "a" as another digit.
    // B3 becomes C5 82 and A5 becomes C4 84.
    EXPECT_EQ(TitleFileName("\xB3"
                            "adny \xA5")
                  ->string(),
              "\xC5\x82"
              "adny \xC4\x84");
}

TEST(EntryPath, PlainNamesOfTheFolderOnly) {
    EXPECT_EQ(EntryPath("/n", "Bigos"), std::filesystem::path("/n/Bigos"));
    // A backslash is refused in a title but is an ordinary character in a Linux file name, so an
    // existing entry may contain it.
    EXPECT_EQ(EntryPath("/n", "a\\b"), std::filesystem::path("/n/a\\b"));
    EXPECT_EQ(EntryPath("/n", ".ukryty"), std::filesystem::path("/n/.ukryty"));
    for (std::string bad : {""s, "."s, ".."s, "a/b"s, "/etc"s, "a\0b"s})
        EXPECT_FALSE(EntryPath("/n", bad)) << bad;
}

} // namespace
} // namespace solvarin
