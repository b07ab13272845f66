// The two web addresses: the stored ones or their defaults, opened through the seam.

#include "recording_opener.h"
#include "ui/about/web_links.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace solvarin {
namespace {

using test::RecordingOpener;

// Checks which address each link opens, for stored values that are null, blank or filled in. A
// RecordingOpener takes the browser's place: each open call adds a QUrl to its list, and the tests
// compare that list. These two constants are the defaults expected where no usable value is
// stored.
const QUrl kWikibooks(QStringLiteral("https://pl.wikibooks.org/wiki/Książka_kucharska"));
const QUrl kWikipedia(QStringLiteral("https://pl.wikipedia.org/wiki/Kuchnia_polska"));

TEST(WebLinksTest, AddressesAreTheStoredOnesOrTheirDefaults) {
    const struct {
        const char* programPage; // nullptr: no value
        const char* secondPage;
        QUrl expectedProgram;
        QUrl expectedSecond;
    } cases[] = {
        {nullptr, nullptr, kWikibooks, kWikipedia},
        {"", "  ", kWikibooks, kWikipedia},
        {"https://example.org/a", nullptr, QUrl("https://example.org/a"), kWikipedia},
        {nullptr, "https://example.org/b", kWikibooks, QUrl("https://example.org/b")},
        {"https://example.org/a", "https://example.org/b", QUrl("https://example.org/a"),
         QUrl("https://example.org/b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programPage ? c.programPage : "no program page");
        SCOPED_TRACE(c.secondPage ? c.secondPage : "no second page");
        RecordingOpener browser;
        // fromUtf8 turns nullptr into a null QString, so the first row tests missing values and
        // the second tests values that are empty or only spaces.
        const WebLinks links(QString::fromUtf8(c.programPage), QString::fromUtf8(c.secondPage),
                             browser.opener());

        links.OpenProgramPage();
        links.OpenSecondPage();

        // One comparison covers the number, the targets and the order of the calls: program page
        // first.
        EXPECT_EQ(browser.opened, (QList<QUrl>{c.expectedProgram, c.expectedSecond}));
    }
}

TEST(WebLinksTest, TheDefaultProgramPageKeepsItsPolishLetters) {
    RecordingOpener browser;
    WebLinks(QString(), QString(), browser.opener()).OpenProgramPage();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].toString(), "https://pl.wikibooks.org/wiki/Książka_kucharska");
    // The encoded form proves the letters went through as UTF-8: ą becomes C4 85 and ż becomes C5
    // BC.
    EXPECT_EQ(browser.opened[0].toEncoded(),
              "https://pl.wikibooks.org/wiki/Ksi%C4%85%C5%BCka_kucharska");
}

} // namespace
} // namespace solvarin
