#include "jsonld/book_store.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/book/sync_conflict.h"
#include "core/text/text.h"
#include "tests/database/same_records.h"
#include "tests/support/delivered_collection.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using testing_support::SameRecipe;

constexpr const char* kNow = "2027-01-05T01:02:03+00:00";

void WriteRecipe(const BookFolder& book, const std::string& folder, const std::string& json) {
    fs::create_directories(book.root() / folder);
    TempFolder::Write(BookFolder::RecipeFile(book.root() / folder), json);
}

// A folder as the other app's documentation lays it out.
void OtherAppsRecipe(const BookFolder& book) {
    WriteRecipe(book, "Barszcz czerwony", R"({
        "@context": "http://schema.org", "@type": "Recipe", "id": "12",
        "name": "Barszcz czerwony", "description": "", "recipeYield": 6,
        "prepTime": "PT20M", "cookTime": "PT1H", "totalTime": "PT1H20M",
        "recipeCategory": "Zupy", "keywords": "zupy,wigilia",
        "recipeIngredient": ["1 kg buraków", "2 litry wody"],
        "recipeInstructions": ["Ugotuj.", "Dopraw."], "tool": [], "image": "",
        "url": "", "dateCreated": "2026-12-01T10:00:00+0000",
        "dateModified": "2026-12-01T10:00:00+0000"})");
    TempFolder::Write(BookFolder::PhotoFull(book.root() / "Barszcz czerwony"), "jpeg");
}

TEST(BookStore, OpensTheOtherAppsFoldersAfterTheCollectionAndListsTheUnreadable) {
    TempFolder t;
    const BookFolder book(t.root() / "ksiazka");
    OtherAppsRecipe(book);
    WriteRecipe(book, "Zepsuty", "{nie json");
    WriteRecipe(book, "Bez nazwy", R"({"recipeYield": 2})");
    fs::create_directories(book.root() / "Pusty");
    fs::create_directories(book.DeviceDir("d"));

    TKolekcja k = test::DeliveredCollection();
    const std::size_t before = k.przepisy.size();
    const BookLoad load = LoadBook(book, k);
    EXPECT_EQ(load.first, before);
    ASSERT_EQ(k.przepisy.size(), before + 1);
    const TPrzepis& p = k.przepisy.back();
    EXPECT_EQ(p.tytul, "Barszcz czerwony");
    EXPECT_EQ(p.porcje.Written(), "6");
    ASSERT_EQ(p.skladniki.size(), 2u);
    EXPECT_EQ(p.skladniki[0].jednostka, "kg");
    EXPECT_EQ(load.dirs, std::vector<fs::path>{book.root() / "Barszcz czerwony"});
    ASSERT_EQ(load.unreadable.size(), 2u);

    const std::vector<UnreadableBookRecipe> check = CheckBook(book, k);
    ASSERT_EQ(check.size(), 3u);
    EXPECT_EQ(check[0].dir.filename(), "Bez nazwy");
    EXPECT_EQ(check[1].dir.filename(), "Pusty");
    EXPECT_EQ(check[2].dir.filename(), "Zepsuty");
}

TEST(BookStore, SavingIntoAnExistingFolderKeepsWhatWeDoNotWrite) {
    TempFolder t;
    const BookFolder book(t.root() / "ksiazka");
    OtherAppsRecipe(book);
    TKolekcja k = test::DeliveredCollection();
    LoadBook(book, k);
    TPrzepis edited = k.przepisy.back();
    edited.opis.push_back("Podawaj z uszkami.");
    const fs::path dir = SaveBookRecipe(book, k, edited, kNow);
    EXPECT_EQ(dir, book.root() / "Barszcz czerwony");
    const QJsonObject o =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(TempFolder::Read(BookFolder::RecipeFile(dir))))
            .object();
    EXPECT_EQ(o.value("id").toString(), "12");
    EXPECT_EQ(o.value("prepTime").toString(), "PT20M");
    EXPECT_EQ(o.value("keywords").toString(), "zupy,wigilia");
    EXPECT_EQ(o.value("image").toString(), "full.jpg");
    EXPECT_EQ(o.value("dateModified").toString(), kNow);
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(dir)), "jpeg");

    TKolekcja again = test::DeliveredCollection();
    LoadBook(book, again);
    EXPECT_TRUE(SameRecipe(again.przepisy.back(), edited));
}

TEST(BookStore, AFolderIsNamedByTheOtherAppsRuleAndATitleThatNamesNoFolderIsRefused) {
    TempFolder t;
    const BookFolder book(t.root() / "ksiazka");
    const TKolekcja& k = test::DeliveredCollection();
    TPrzepis p = k.przepisy.front();
    p.tytul = "Co? Ciasto!";
    EXPECT_EQ(SaveBookRecipe(book, k, p, kNow).filename(), "Co_ Ciasto_");
    p.tytul = "..";
    EXPECT_THROW(SaveBookRecipe(book, k, p, kNow), InvalidTitleError);
}

TEST(BookStore, KeepingBothVersionsMakesTheSecondATitleOfItsOwnAndDeletesOnlyTheCopy) {
    TempFolder t;
    const BookFolder book(t.root() / "ksiazka");
    const TKolekcja& k = test::DeliveredCollection();
    TPrzepis mine = k.przepisy.front();
    const fs::path dir = SaveBookRecipe(book, k, mine, kNow);
    TPrzepis theirs = mine;
    theirs.opis = {"Inaczej."};
    // The copy the engine leaves: the other machine's version under the conflict name.
    const fs::path copy = dir / "recipe.sync-conflict-20270105-010203-ABCDEF7.json";
    {
        TempFolder elsewhere;
        const fs::path d = SaveBookRecipe(BookFolder(elsewhere.root()), k, theirs, kNow);
        // The other machine's app added a property of its own.
        std::string json = TempFolder::Read(BookFolder::RecipeFile(d));
        json.insert(json.find('{') + 1, "\"printImage\": true,");
        TempFolder::Write(copy, json);
    }
    ASSERT_EQ(FindRecipeConflicts(book.root()).size(), 1u);

    const fs::path second = KeepBothVersions(book, k, copy, kNow);
    EXPECT_EQ(second.filename().string(), Cp1250ToUtf8(mine.tytul) + " (2)");
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(FindRecipeConflicts(book.root()).empty());
    EXPECT_NE(TempFolder::Read(BookFolder::RecipeFile(second)).find("\"printImage\": true"),
              std::string::npos);

    TKolekcja after = test::DeliveredCollection();
    const std::size_t first = after.przepisy.size();
    LoadBook(book, after);
    ASSERT_EQ(after.przepisy.size(), first + 2);
    EXPECT_TRUE(SameRecipe(after.przepisy[first], mine));
    EXPECT_EQ(after.przepisy[first + 1].opis, theirs.opis);
    EXPECT_EQ(after.przepisy[first + 1].tytul, mine.tytul + " (2)");
}

} // namespace
} // namespace solvarin
