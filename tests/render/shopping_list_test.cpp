#include "render/shopping_list.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "temp_folder.h"
#include "text/errors.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;
using test::TempFolder;

// " składniki" as the file system shows it.
const std::string kSuffixUtf8 = " sk\xC5\x82"
                                "adniki";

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
    EXPECT_EQ(page, "Bigos|<table><tr><td>1</td><td>szklanka</td><td>grochu</td><td>suchy</td>"
                    "</tr><tr><td></td><td>kg</td><td>boczek</td></tr></table>|Bigos|{opis}");
}

TEST(ShoppingListPage, FormBItemsInOrderCommaWithoutSpaceStaysWhole) {
    TPrzepis r;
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
    r.tytul = "Zupa \xB3"
              "atwa"; // "Zupa łatwa"
    StoreShoppingList(dir.folder(), r, ParseIlosc("1"), Dictionaries());
    StoreShoppingList(dir.folder(), r, ParseIlosc("2"), Dictionaries());
    const auto file = dir.root() / "notes" /
                      ("Zupa \xC5\x82"
                       "atwa" +
                       kSuffixUtf8);
    EXPECT_EQ(TempFolder::Read(file),
              "Zupa \xB3"
              "atwa\r\n<table><tr><td>1</td><td>szklanka</td><td>grochu</td>"
              "<td>suchy</td></tr><tr><td></td><td>kg</td><td>boczek</td></tr></table>\r\n");
}

TEST(StoreShoppingList, MissingTemplateIsAFileError) {
    TempFolder dir;
    EXPECT_THROW(StoreShoppingList(dir.folder(), Bigos(), ParseIlosc("1"), Dictionaries()),
                 FileError);
    EXPECT_TRUE(std::filesystem::is_empty(dir.root() / "notes"));
}

TEST(StoreShoppingList, MissingNotebookFolderIsAFileError) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "szablon_produkty.html", "{title}");
    std::filesystem::remove(dir.root() / "notes");
    EXPECT_THROW(StoreShoppingList(dir.folder(), Bigos(), ParseIlosc("1"), Dictionaries()),
                 FileError);
}

} // namespace
} // namespace solvarin
