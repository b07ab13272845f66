/*
 * Checks the shopping list as a page in memory and as a file stored in the notes folder.
 * ShoppingListPage fills a template from a recipe, multiplying the quantities by the factor passed
 * in and taking word forms from the dictionaries. StoreShoppingList reads its template from the
 * data folder and writes the result under notes, so those tests prepare a temporary folder before
 * calling it.
 */
#include "core/render/shopping_list.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"
#include "fixtures.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;
using test::TempFolder;

// " składniki" as the file system shows it.
const std::string kSuffixUtf8 = " sk\xC5\x82"
                                "adniki";

// The zero quantity of the second line shows that a row with nothing to count still prints its
// unit and name, with an empty first cell.
TPrzepis Bigos() {
    TPrzepis r;
    r.tytul = "Bigos";
    r.porcje = ParseIlosc("4");
    r.skladniki = {Line("1/2", "szklanka", "groch", "suchy"), Line("0", "kg", "boczek")};
    return r;
}

TEST(ShoppingListPage, FillsTitleAndTableEverywhereAndNothingElse) {
    const std::string page = ShoppingListPage("{title}|{skladniki}|{title}|{opis}", Bigos(),
                                              ParseIlosc("2"), Dictionaries());
    // The factor 2 turns 1/2 into 1, which selects "szklanka" and "grochu". {opis} stays as text
    // because the list does not fill it.
    EXPECT_EQ(page, "Bigos|<table><tr><td>1</td><td>szklanka</td><td>grochu</td><td>suchy</td>"
                    "</tr><tr><td></td><td>kg</td><td>boczek</td></tr></table>|Bigos|{opis}");
}

// The page's 256 MB limit holds for the list: a title holding "{skladniki}" 10,000 times
// would make it 4 GB.
TEST(ShoppingListPage, ATitleRepeatingTheTableIsRefusedPastThePageLimit) {
    TPrzepis r = Bigos();
    // Each line adds a row of over 50 bytes, so the table alone passes 50 kB and 10,000 copies of
    // it pass 256 MB.
    for (int i = 0; i < 1000; ++i)
        r.skladniki.push_back(Line("1", "szklanka", "groch " + std::to_string(i)));
    std::string title;
    for (int i = 0; i < 10000; ++i)
        title += "{skladniki}";
    r.tytul = title;
    try {
        ShoppingListPage("<h1>{title}</h1>{skladniki}", r, ParseIlosc("1"), Dictionaries());
        // Reached only when nothing was thrown; without it the test would pass silently, as the
        // checks sit in the catch block.
        ADD_FAILURE() << "a list past the limit was built";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Strona przepisu przekroczy\u0142aby 256 MB: pola przepisu w bazie danych "
                  "powtarzaj\u0105 w sobie znaczniki szablonu.");
    }
    // A few repetitions stay within it and are filled as ever.
    r.tytul = "{skladniki}{skladniki}";
    // The title goes in first and the placeholders it brings are then filled, so the page is the
    // same table twice and its halves must be equal.
    const std::string page = ShoppingListPage("{title}", r, ParseIlosc("1"), Dictionaries());
    EXPECT_EQ(page.size() % 2, 0u);
    EXPECT_EQ(page.substr(0, page.size() / 2), page.substr(page.size() / 2));
}

TEST(ShoppingListPage, FormBItemsInOrderCommaWithoutSpaceStaysWhole) {
    TPrzepis r;
    // The recipe has no ingredient lines, so the items come from the "$$:" block in the
    // description. Only a comma followed by a space separates them, which keeps "b,c" whole.
    r.opis = {"$$:a, b,c, d$$"};
    EXPECT_EQ(ShoppingListPage("{skladniki}", r, ParseIlosc("1"), Dictionaries()),
              "<table><tr><td>a</td></tr><tr><td>b,c</td></tr><tr><td>d</td></tr></table>");
}

TEST(ShoppingListPage, TemplateWithoutTableStillAPage) {
    EXPECT_EQ(ShoppingListPage("<p>{title}</p>", Bigos(), ParseIlosc("1"), Dictionaries()),
              "<p>Bigos</p>");
}

TEST(StoreShoppingList, WritesTitleSkladnikiReplacingAnEarlierList) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_produkty.html", "{title}\n{skladniki}");
    TPrzepis r = Bigos();
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape.
    r.tytul = "Zupa \xB3"
              "atwa"; // "Zupa łatwa"
    StoreShoppingList(dir.folder(), r, ParseIlosc("1"), Dictionaries());
    // The second call uses another factor, so a file left from the first would show 1/2 instead of
    // 1.
    StoreShoppingList(dir.folder(), r, ParseIlosc("2"), Dictionaries());
    // The file name is UTF-8 while the page inside keeps the recipe's single-byte letters.
    const auto file = dir.root() / "notes" /
                      ("Zupa \xC5\x82"
                       "atwa" +
                       kSuffixUtf8);
    // The template has a bare LF and no final line end; the stored file has CR LF after both
    // lines.
    EXPECT_EQ(TempFolder::Read(file),
              "Zupa \xB3"
              "atwa\r\n<table><tr><td>1</td><td>szklanka</td><td>grochu</td>"
              "<td>suchy</td></tr><tr><td></td><td>kg</td><td>boczek</td></tr></table>\r\n");
}

TEST(StoreShoppingList, MissingTemplateIsAFileError) {
    TempFolder dir;
    EXPECT_THROW(StoreShoppingList(dir.folder(), Bigos(), ParseIlosc("1"), Dictionaries()),
                 FileError);
    // The failure must come before any output file is created.
    EXPECT_TRUE(std::filesystem::is_empty(dir.root() / "notes"));
}

TEST(StoreShoppingList, MissingNotebookFolderIsAFileError) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_produkty.html", "{title}");
    // The template is in place, so the missing folder is the only reason left for the error.
    std::filesystem::remove(dir.root() / "notes");
    EXPECT_THROW(StoreShoppingList(dir.folder(), Bigos(), ParseIlosc("1"), Dictionaries()),
                 FileError);
}

} // namespace
} // namespace solvarin
