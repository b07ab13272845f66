/*
 * Covers the photo's place on the recipe page: without a photo it leaves no trace, with one it
 * becomes a thumbnail linked to the full picture. The paths go through FileUrl on their way into
 * the two attributes, so its encoding is tested here too. The first two tests use the delivered
 * recipes, the first of them also the delivered template.
 */
#include "core/render/page_photo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/render/recipe_page.h"
#include "core/text/text_file.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

const std::filesystem::path kData = std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data";

TEST(PagePhoto, EveryDeliveredPageWithoutAPhotoIsThePageOfTheTemplateWithoutThePlace) {
    const std::string templ = ReadFileBytes(kData / "szablon.html");
    // Guards the erase below, which would throw if the placeholder were not found.
    ASSERT_NE(templ.find(kPhotoPlaceholder), std::string::npos);
    std::string without = templ;
    without.erase(without.find(kPhotoPlaceholder), std::string(kPhotoPlaceholder).size());
    const TKolekcja& k = test::DeliveredCollection();
    // Stops at the first recipe that differs and names it.
    for (const TPrzepis& p : k.przepisy)
        ASSERT_EQ(RenderRecipePage(templ, p, k).text, RenderRecipePage(without, p, k).text)
            << p.tytul;
}

TEST(PagePhoto, AThumbnailBesideTheTitleOpensTheFullPicture) {
    const TKolekcja& k = test::DeliveredCollection();
    PageOptions options;
    // The thumbnail goes into the img and the full picture into the link; the spaces in the folder
    // name become %20 in both.
    options.photo = PhotoOfFiles("/book/Zupa z dyni/thumb.jpg", "/book/Zupa z dyni/full.jpg");
    const std::string page =
        RenderRecipePage("<h1>{title}</h1>{zdjecie}", k.przepisy.front(), k, options).text;
    EXPECT_EQ(page, "<h1>" + k.przepisy.front().tytul +
                        "</h1><a class=\"zdjecie\" href=\"file:///book/Zupa%20z%20dyni/full.jpg\">"
                        "<img src=\"file:///book/Zupa%20z%20dyni/thumb.jpg\" alt=\"\"></a>");
}

struct UrlCase {
    const char* behaviour;
    const char* path;
    const char* url;
};

// Slashes, letters, digits and - _ . ~ stay as they are; the other bytes in these cases become %
// and two capital hex digits. The percent sign itself becomes %25, so a name that already contains
// one is not read as an escape.
TEST(FileUrl, EncodesEveryByteThatCouldEndTheAttributeOrIsNotAscii) {
    const UrlCase cases[] = {
        {"plain path", "/a/b-c_d.e~f", "file:///a/b-c_d.e~f"},
        {"space", "/a b", "file:///a%20b"},
        {"quotes and markup", "/a\"b'<c>&", "file:///a%22b%27%3Cc%3E%26"},
        {"Polish letters as UTF-8 bytes", "/\xC5\xBC", "file:///%C5%BC"},
        {"percent and hash", "/100%#1", "file:///100%25%231"},
    };
    for (const UrlCase& c : cases)
        EXPECT_EQ(FileUrl(c.path), c.url) << c.behaviour;
}

} // namespace
} // namespace solvarin
