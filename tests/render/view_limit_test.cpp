#include "core/render/view_limit.h"

#include <gtest/gtest.h>
#include <string>

namespace solvarin {
namespace {

std::string Cells(std::size_t count) {
    std::string page;
    for (std::size_t i = 0; i < count; ++i)
        page += "<td>x</td>";
    return page;
}

TEST(ViewLimitTest, CellsAreOpeningCellTagsInAnyCase) {
    EXPECT_EQ(CountPageFigures("<td>a</td><TD class=\"x\">b</TD><Th>c</th><td\n/>").cells, 4u);
    EXPECT_EQ(CountPageFigures("<thead><tdx><tr></td><t d>&lt;td>").cells, 0u);
}

TEST(ViewLimitTest, WordsEndAtWhiteSpaceAndBlockTagsOnly) {
    EXPECT_EQ(CountPageFigures("ab cd\tefg").longestWord, 3u);
    // Inline tags and their attributes are not text and join the letters around them.
    EXPECT_EQ(CountPageFigures("ab<b class=\"a b c d e\">cd</b>e&nbsp;f").longestWord, 12u);
    EXPECT_EQ(CountPageFigures("<tr><td>abc</td><td>de</td></tr>ab<BR>cd</P>e").longestWord, 3u);
    // A "<" that starts no tag is a letter.
    EXPECT_EQ(CountPageFigures("a<2").longestWord, 3u);
}

// A page of 1,000 cells and the longest word, padded so that its bytes and its cells' weight
// come to `weight`.
std::string Weighing(std::uint64_t weight) {
    std::string page = Cells(1000) + std::string(kMaxViewWord, 'a');
    page.resize(weight - 1000 * kViewBytesPerCell, ' ');
    return page;
}

TEST(ViewLimitTest, PageUpToTheLimitsIsLaidOut) {
    EXPECT_FALSE(RefuseView(Weighing(kMaxViewBytes)));
}

TEST(ViewLimitTest, PageOverALimitIsRefusedWithItsFigure) {
    const auto bigText = RefuseView(std::string(kMaxViewBytes + 1, ' '));
    ASSERT_TRUE(bigText);
    EXPECT_EQ(bigText->reason, ViewRefusal::Reason::Bytes);
    EXPECT_EQ(bigText->bytes, kMaxViewBytes + 1);

    // The cells add their weight to the bytes: one byte more than the limit in all.
    const std::string table = Weighing(kMaxViewBytes + 1);
    const auto cellsAndText = RefuseView(table);
    ASSERT_TRUE(cellsAndText);
    EXPECT_EQ(cellsAndText->reason, ViewRefusal::Reason::Cells);
    EXPECT_EQ(cellsAndText->figures.cells, 1000u);
    EXPECT_EQ(cellsAndText->bytes, table.size());

    const auto longWord = RefuseView("<p>" + std::string(kMaxViewWord + 1, 'a') + "</p>");
    ASSERT_TRUE(longWord);
    EXPECT_EQ(longWord->reason, ViewRefusal::Reason::Word);
    EXPECT_EQ(longWord->figures.longestWord, kMaxViewWord + 1);
}

} // namespace
} // namespace solvarin
