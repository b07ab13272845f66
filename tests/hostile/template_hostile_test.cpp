// Hostile page templates: rows that cannot be found, placeholders inside placeholders, and a
// template far larger than any real one (its filling must stay linear).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/model/collection.h"
#include "core/render/page_rules.h"
#include "core/render/recipe_page.h"
#include "core/render/shopping_list.h"
#include "core/text/errors.h"
#include "core/text/text.h"

namespace solvarin {
namespace {

TPrzepis Recipe(std::string tytul) {
    TPrzepis r;
    r.tytul = std::move(tytul);
    return r;
}

std::string Page(std::string_view templ, const TPrzepis& recipe) {
    const TKolekcja dicts;
    return RenderRecipePage(templ, recipe, dicts).text;
}

TEST(HostileTemplate, NoRowAroundAMissingValueKeepsThePlaceholder) {
    EXPECT_EQ(Page("{autor} {title}", Recipe("T")), "{autor} T");
    // A row end without a row start, and a row start after the placeholder: no row either.
    EXPECT_EQ(Page("{autor}</tr>", Recipe("T")), "{autor}</tr>");
    EXPECT_EQ(Page("{ocena}<tr></tr>", Recipe("T")), "{ocena}<tr></tr>");
    EXPECT_EQ(Page("<tr>{ocena}", Recipe("T")), "<tr>{ocena}");
    // "<TR" is no row start; "</TR>" is a row end.
    EXPECT_EQ(Page("<TR>{ocena}</TR>", Recipe("T")), "<TR>{ocena}</TR>");
    EXPECT_EQ(Page("a<tr>{ocena}</TR>b", Recipe("T")), "ab");
    // Only the first occurrence's row goes.
    EXPECT_EQ(Page("<tr>{ocena}</tr><tr>{ocena}</tr>", Recipe("T")), "<tr>{ocena}</tr>");
}

TEST(HostileTemplate, PlaceholdersInsidePlaceholders) {
    TPrzepis r = Recipe("{autor}");
    r.autor = "A";
    EXPECT_EQ(Page("{title}", r), "A"); // a later placeholder in a value is filled in its turn
    r = Recipe("T");
    r.autor = "{title}";
    EXPECT_EQ(Page("{autor}", r), "{title}"); // an earlier one is not
    r = Recipe("or}");
    r.autor = "A";
    EXPECT_EQ(Page("{aut{title}", r), "A"); // the title completes a later placeholder
    EXPECT_EQ(Page("{ti{title}tle}", Recipe("X")), "{tiXtle}");
    EXPECT_EQ(Page("{{title}}", Recipe("{title}")), "{{title}}"); // never rescanned
    r = Recipe("T");
    r.autor = "{opis}";
    r.opis = {"o"};
    EXPECT_EQ(Page("<tr>{autor}</tr>", r), "<tr>o\r\n</tr>");
    // A missing value's placeholder standing inside another row's text.
    r = Recipe("<tr>{ocena}");
    EXPECT_EQ(Page("x</tr>{title}</tr>y", r), "x</tr>y");
}

// 50 MB of rows, each with every placeholder. One missing value removes one row; a present
// one is written into every row. Linear filling finishes in moments even under the sanitizers.
TEST(HostileTemplate, FiftyMegabyteTemplate) {
    const std::string row = "<tr><td>{title}</td><td>{autor}</td><td>{porcje}</td></tr>\r\n";
    const std::size_t rows = (50u << 20) / row.size();
    std::string templ;
    templ.reserve(rows * row.size());
    for (std::size_t i = 0; i < rows; ++i)
        templ += row;

    TPrzepis r = Recipe("Zupa");
    r.porcje.Parse("4");
    const std::string page = Page(templ, r);
    const std::string filled = "<tr><td>Zupa</td><td>{autor}</td><td>4</td></tr>\r\n";
    // The removed row leaves its line end.
    ASSERT_EQ(page.size(), 2 + (rows - 1) * filled.size());
    EXPECT_EQ(page.substr(0, 2 + filled.size()), "\r\n" + filled);
    EXPECT_EQ(page.substr(page.size() - filled.size()), filled);

    const TKolekcja dicts;
    const std::string list = ShoppingListPage(templ, r, ScalingFactor(r), dicts);
    EXPECT_EQ(list.size(), rows * (row.size() - 3));
}

// The worst cases of the row search and of ReplaceAll, at a size that byte-by-byte loops of a
// sanitizer build still pass quickly: "<" everywhere and no row end, "<t" everywhere and no
// row start, and nothing but occurrences.
TEST(HostileTemplate, WorstCaseRowSearch) {
    const std::size_t size = 2u << 20;
    const std::string lessThans(size, '<');
    EXPECT_EQ(RemoveRow("{autor}" + lessThans, "{autor}").size(), size + 7);
    std::string starts;
    starts.reserve(size);
    while (starts.size() < size)
        starts += "<t";
    EXPECT_EQ(RemoveRow(starts + "{autor}</tr>", "{autor}").size(), starts.size() + 12);
    EXPECT_EQ(ReplaceAll(std::string(size, '{'), "{", "").size(), 0u);
    EXPECT_EQ(ReplaceAll(std::string(size, '{'), "{", "{}").size(), 2 * size);
}

TEST(HostileTemplate, FieldsThatMultiplyThePageAreRefused) {
    // Each field names the next one 300 times: filling in order would make an 8 GB page.
    TPrzepis r;
    auto repeat = [](std::string_view s) {
        std::string out;
        for (int i = 0; i < 300; ++i)
            out += s;
        return out;
    };
    r.tytul = repeat("{autor}");
    r.autor = repeat("{tervina}");
    r.tervina = repeat("{ocena}");
    r.ocena = repeat("x");
    const TKolekcja dicts;
    EXPECT_THROW(RenderRecipePage("<h1>{title}</h1>", r, dicts), Error);

    // One level of the same is an ordinary, if odd, page.
    r.tytul = repeat("{autor}");
    r.autor = "A";
    r.tervina.clear();
    r.ocena.clear();
    EXPECT_EQ(RenderRecipePage("<h1>{title}</h1>", r, dicts).text, "<h1>" + repeat("A") + "</h1>");
}

} // namespace
} // namespace solvarin
