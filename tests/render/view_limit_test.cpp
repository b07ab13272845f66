#include "render/view_limit.h"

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

TEST(ViewLimitTest, PageUpToBothLimitsIsLaidOut) {
    std::string page = Cells(kMaxViewCells) + std::string(kMaxViewWord, 'a');
    page.resize(kMaxViewBytes, ' ');
    EXPECT_FALSE(RefuseView(page));
}

TEST(ViewLimitTest, PageOverEitherLimitIsRefusedWithItsFigure) {
    const auto bigText = RefuseView(std::string(kMaxViewBytes + 1, ' '));
    ASSERT_TRUE(bigText);
    EXPECT_EQ(bigText->reason, ViewRefusal::Reason::Bytes);
    EXPECT_EQ(bigText->bytes, kMaxViewBytes + 1);

    const std::string table = Cells(kMaxViewCells + 1);
    const auto manyCells = RefuseView(table);
    ASSERT_TRUE(manyCells);
    EXPECT_EQ(manyCells->reason, ViewRefusal::Reason::Cells);
    EXPECT_EQ(manyCells->figures.cells, kMaxViewCells + 1);
    EXPECT_EQ(manyCells->bytes, table.size());

    const auto longWord = RefuseView("<p>" + std::string(kMaxViewWord + 1, 'a') + "</p>");
    ASSERT_TRUE(longWord);
    EXPECT_EQ(longWord->reason, ViewRefusal::Reason::Word);
    EXPECT_EQ(longWord->figures.longestWord, kMaxViewWord + 1);
}

} // namespace
} // namespace solvarin
