/*
 * Renders whole recipe pages and compares them with golden files or short literal templates.
 * RenderRecipePage turns a template, a recipe and the dictionaries into the page text and a flag
 * that tells whether the portions box can be used. RenderToPageFile wraps it: it reads
 * szablon.html from the data folder, renders, and writes temp.html beside it. The tests at the end
 * cover what happens when the reading or the writing fails.
 */
#include "core/render/recipe_page.h"

#include <gtest/gtest.h>

#include "core/text/text_file.h"
#include "fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;
using test::TempFolder;

const std::filesystem::path kGolden =
    std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "render" / "golden";

std::string Golden(const char* name) {
    return ReadTextFile(kGolden / name);
}

// EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion can only stand in a function that
// returns void.
TDateTime Date(int y, int m, int d) {
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDate(y, m, d, value));
    return value;
}

// Fills each row of the golden template, with 8 portions chosen for 4, so a change here needs a
// new every_placeholder.html.
TPrzepis Bigos() {
    TPrzepis r;
    r.tytul = "Bigos";
    r.autor = "Anna";
    r.data = Date(2004, 3, 5);
    // Times are fractions of a day: 0.0625 is an hour and a half.
    r.czas = 0.0625;
    r.tervina = "polska";
    r.kategorie = {{"Zupy"}, {"Szybkie"}};
    r.porcje = ParseIlosc("4");
    r.docelowa = ParseIlosc("8");
    r.kalorie = 350;
    r.ocena = "5";
    r.skladniki = {Line("1 1/2", "szklanka", "groch"), Line("1/4", "kg", "boczek", "wedzony"),
                   Line("", "szczypta", "sol"), Line("2", "", "jajka")};
    r.opis = {"Pokroic.", "Gotowac 2 godziny."};
    return r;
}

// Has no ingredient lines, so the table is made from the block in the description, and no optional
// values, so their rows have to disappear.
TPrzepis Placki() {
    TPrzepis r;
    r.tytul = "Placki";
    r.opis = {"Skladniki: $$:1 kg maki, 2 jajka, sol$$", "Smazyc."};
    return r;
}

RenderedPage Render(const TPrzepis& r) {
    return RenderRecipePage(Golden("template.html"), r, Dictionaries());
}

TEST(RecipePage, EveryPlaceholderFilled) {
    const RenderedPage page = Render(Bigos());
    // Line ends are normalised on the page because the golden file is read as text as well;
    // without it the two could differ in line ends alone.
    EXPECT_EQ(NormalizeLines(page.text), Golden("every_placeholder.html"));
    EXPECT_TRUE(page.portionsEnabled);
}

TEST(RecipePage, FormBWithEveryOptionalRowRemoved) {
    const RenderedPage page = Render(Placki());
    EXPECT_EQ(NormalizeLines(page.text), Golden("form_b.html"));
    // Without portions and without lines there is nothing to scale, so the box is off.
    EXPECT_FALSE(page.portionsEnabled);
}

// The page is rendered with the choice of 8 for 4, so a quantity scaled or reduced in place would
// show up in the second page or in the comparison with the copy.
TEST(RecipePage, SameRecipeTwiceGivesIdenticalTextAndLeavesRecipeAsItWas) {
    const TPrzepis r = Bigos();
    const TPrzepis before = r;
    const std::string first = Render(r).text;
    EXPECT_EQ(Render(r).text, first);
    EXPECT_EQ(r.porcje, before.porcje); // not even reduced
    EXPECT_EQ(r.docelowa, before.docelowa);
    EXPECT_EQ(r.skladniki[0].ilosc, before.skladniki[0].ilosc);
}

struct RowCase {
    const char* name;
    const char* templ;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*change)(TPrzepis&);
    const char* expected;
};

class PlaceholderTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlaceholderTest, Fills) {
    TPrzepis r;
    r.tytul = "T";
    GetParam().change(r);
    EXPECT_EQ(RenderRecipePage(GetParam().templ, r, Dictionaries()).text, GetParam().expected);
}

// Placeholders are filled one after another in a fixed order, each over the whole text so far. A
// value may therefore bring in a placeholder that is still to come, but one whose turn has passed
// stays as text. An optional value that is missing removes its table row; outside a row its
// placeholder remains. Values go in as they are, markup included. For {czas} only the part after
// the point counts: 0.03125 of a day is 45 minutes.
INSTANTIATE_TEST_SUITE_P(
    Values, PlaceholderTest,
    ::testing::Values(
        RowCase{"negative_calories_shown", "<tr>{kalorie}</tr>",
                [](TPrzepis& r) { r.kalorie = -5; }, "<tr>-5 kcal</tr>"},
        RowCase{"zero_calories_removed", "a<tr>{kalorie}</tr>b", [](TPrzepis&) {}, "ab"},
        RowCase{"choice_without_portions_shown", "<tr>{porcje}</tr><tr>{docelowa}</tr>",
                [](TPrzepis& r) { r.docelowa = ParseIlosc("8"); }, "<tr>8</tr>"},
        RowCase{"portions_reduced_on_the_page", "<tr>{porcje}</tr>",
                [](TPrzepis& r) { r.porcje = ParseIlosc("2,5"); }, "<tr>2 1/2</tr>"},
        RowCase{"no_row_keeps_placeholder", "{autor}", [](TPrzepis&) {}, "{autor}"},
        RowCase{"value_with_later_placeholder_filled", "{title}|<tr>{autor}</tr>",
                [](TPrzepis& r) {
                    // {title} is filled before {autor}, so this title is itself replaced and
                    // "Anna" appears twice.
                    r.tytul = "{autor}";
                    r.autor = "Anna";
                },
                "Anna|<tr>Anna</tr>"},
        RowCase{"value_with_earlier_placeholder_kept", "<tr>{autor}</tr>",
                [](TPrzepis& r) { r.autor = "{title}"; }, "<tr>{title}</tr>"},
        RowCase{"values_not_escaped", "{title}", [](TPrzepis& r) { r.tytul = "<b>&</b>"; },
                "<b>&</b>"},
        RowCase{"time_of_day_only", "<tr>{czas}</tr>", [](TPrzepis& r) { r.czas = 2.03125; },
                "<tr>00:45</tr>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecipePage, DoubledPortionsDoubleQuantitiesAndUnitWords) {
    TPrzepis r;
    r.porcje = ParseIlosc("4");
    r.docelowa = ParseIlosc("8");
    // After doubling these are 2 and 1/2. Both give "szklanki", which the dictionary holds as the
    // plural and again as the last of the forms.
    r.skladniki = {Line("1", "szklanka", "groch"), Line("1/4", "szklanka", "groch")};
    EXPECT_EQ(RenderRecipePage("{skladniki}", r, Dictionaries()).text,
              "<table><tr><td>2</td><td>szklanki</td><td>grochow</td></tr>"
              "<tr><td>1/2</td><td>szklanki</td><td>grochow</td></tr></table>");
}

// An empty template will do, as the flag depends on the recipe and not on what the page shows.
// Each half takes away one of the two conditions.
TEST(RecipePage, PortionsBoxNeedsPortionsAndLines) {
    TPrzepis r = Bigos();
    r.porcje = TIlosc{};
    EXPECT_FALSE(RenderRecipePage("", r, Dictionaries()).portionsEnabled);
    r = Bigos();
    r.skladniki.clear();
    EXPECT_FALSE(RenderRecipePage("", r, Dictionaries()).portionsEnabled);
}

TEST(RenderToPageFile, WritesTheNormalisedPage) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon.html", "<p>{title}</p>\n{opis}");
    TPrzepis r;
    r.tytul = "A";
    r.opis = {"x"};
    const RenderedPage page = RenderToPageFile(dir.folder(), r, Dictionaries());
    // The template's last line gets its CR LF on reading; the description brings its own.
    EXPECT_EQ(page.text, "<p>A</p>\r\nx\r\n\r\n");
    // The file holds the same bytes as the returned text, so a caller can use either.
    EXPECT_EQ(TempFolder::Read(dir.root() / "data" / "temp.html"), page.text);
}

TEST(RenderToPageFile, MissingTemplateIsAFileErrorAndWritesNothing) {
    TempFolder dir;
    // The template is read before anything is written, so a failure here leaves no page file
    // behind.
    EXPECT_THROW(RenderToPageFile(dir.folder(), Bigos(), Dictionaries()), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "data" / "temp.html"));
}

TEST(RenderToPageFile, FailedWriteCarriesThePage) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon.html", "{title}");
    // A folder of that name makes the write fail even for a user whom file permissions do not
    // stop.
    std::filesystem::create_directory(dir.root() / "data" / "temp.html"); // cannot be replaced
    // The exception is caught by hand because its contents are checked: the page was already
    // rendered when the write failed, and it travels with the exception so that the caller can
    // still show it.
    try {
        RenderToPageFile(dir.folder(), Bigos(), Dictionaries());
        FAIL() << "no PageWriteError";
    } catch (const PageWriteError& e) {
        EXPECT_EQ(e.page().text, "Bigos\r\n");
        EXPECT_TRUE(e.page().portionsEnabled);
    }
}

} // namespace
} // namespace solvarin
