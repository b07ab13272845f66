/*
 * Runs the book, a directory with one folder per recipe, through loading, saving, conflict
 * handling and removal on temporary folders. LoadBook appends the book's recipes behind those
 * already in the collection, so tests note the size first and look from that position on.
 * SaveBookRecipe changes the disk and not the collection, so its result is seen by loading the
 * book into a fresh copy of the delivered collection. Own recipes sit between the delivered ones
 * and the book, and their positions shift as they come and go.
 */
#include "jsonld/book_store.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/book/sync_conflict.h"
#include "core/database/database_loader.h"
#include "core/text/text.h"
#include "tests/database/same_records.h"
#include "tests/support/delivered_collection.h"
#include "tests/support/own_recipe.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using testing_support::SameRecipe;

// Handed to each save and expected back as dateModified.
constexpr const char* kNow = "2027-01-05T01:02:03+00:00";

// Writes the JSON as given, bypassing SaveBookRecipe, so a test can set up files our writer would
// not produce, broken ones included.
void WriteRecipe(const BookFolder& book, const std::string& folder, const std::string& json) {
    fs::create_directories(book.root() / folder);
    TempFolder::Write(BookFolder::RecipeFile(book.root() / folder), json);
}

// A folder as the other app's documentation lays it out.
void OtherAppsRecipe(const BookFolder& book) {
    // id, prepTime and keywords are the values a later save must leave alone. image is empty
    // although a photo is put beside the file; saving turns it into "full.jpg".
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
    // A folder without a recipe file is passed over by LoadBook but reported by CheckBook, which
    // is why the counts below are 2 and 3. The device folder appears in neither.
    fs::create_directories(book.root() / "Pusty");
    fs::create_directories(book.DeviceDir("d"));

    TKolekcja k = test::DeliveredCollection();
    const std::size_t before = k.przepisy.size();
    const BookLoad load = LoadBook(book, k);
    // first is the position where the book begins: the size the collection had before loading.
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
    // The folders are expected in name order, although "Zepsuty" was written first.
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
    // The title is unchanged, so the save lands in the folder the recipe came from and has to
    // merge with the file there, not replace it.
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

    // A fresh collection makes back() the recipe as now read from disk, not the one loaded before
    // the edit.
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
    // The question mark and the exclamation mark each become an underscore; the space stays.
    EXPECT_EQ(SaveBookRecipe(book, k, p, kNow).filename(), "Co_ Ciasto_");
    p.tytul = "..";
    // As a folder name ".." would mean the parent of the book's root, so the save has to throw and
    // not write there.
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
        // The second version is saved into a separate book: it has the same title, so saving it
        // into the first would overwrite mine.
        TempFolder elsewhere;
        const fs::path d = SaveBookRecipe(BookFolder(elsewhere.root()), k, theirs, kNow);
        // The other machine's app added a property of its own.
        std::string json = TempFolder::Read(BookFolder::RecipeFile(d));
        // Goes in right behind the opening brace. The trailing comma is valid because other
        // properties follow.
        json.insert(json.find('{') + 1, "\"printImage\": true,");
        TempFolder::Write(copy, json);
    }
    ASSERT_EQ(FindRecipeConflicts(book.root()).size(), 1u);

    // The copy is read, given the title with " (2)", saved in a folder of its own and only then
    // gone from the first folder. With the copy deleted, no conflict is found any more.
    const fs::path second = KeepBothVersions(book, k, copy, kNow);
    EXPECT_EQ(second.filename().string(), Cp1250ToUtf8(mine.tytul) + " (2)");
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(FindRecipeConflicts(book.root()).empty());
    // The foreign property has to travel from the copy into the new folder. The search includes
    // the space after the colon, so it also relies on the writer's JSON layout.
    EXPECT_NE(TempFolder::Read(BookFolder::RecipeFile(second)).find("\"printImage\": true"),
              std::string::npos);

    TKolekcja after = test::DeliveredCollection();
    const std::size_t first = after.przepisy.size();
    LoadBook(book, after);
    ASSERT_EQ(after.przepisy.size(), first + 2);
    // The untouched recipe comes first and the renamed one right after it, so the conflict was
    // settled without altering mine.
    EXPECT_TRUE(SameRecipe(after.przepisy[first], mine));
    EXPECT_EQ(after.przepisy[first + 1].opis, theirs.opis);
    EXPECT_EQ(after.przepisy[first + 1].tytul, mine.tytul + " (2)");
}

// A book holding "Zupa z lebiody", whose line names a word only the book carries.
BookFolder BookWithItsOwnWord(const TempFolder& t) {
    const BookFolder book(t.root() / "ksiazka");
    // The own recipe's file goes to this separate folder, so the caller's folder holds the book
    // and nothing else.
    TempFolder writer;
    TKolekcja k = test::DeliveredCollection();
    const TSlwSkladnik lebioda{"lebioda", "lebioda", "lebiody", "lebiod", "lebiody"};
    test::AddOneLineOwnRecipe(k, writer.folder(), "Zupa z lebiody", "Zupy", "2", "szklanka",
                              "lebioda", {{}, {lebioda}});
    // No book is joined to k, so the own recipe just added is the last one.
    SaveBookRecipe(book, k, k.przepisy.back(), kNow);
    return book;
}

TEST(BookStore, TheOwnPartChangesBeforeAJoinedBookWhichNeverReachesTheOwnFile) {
    // t takes the own file and bookHome the book. Kept apart, rereading t shows exactly what was
    // written as own.
    TempFolder t, bookHome;
    const BookFolder book = BookWithItsOwnWord(bookHome);
    TKolekcja k = test::DeliveredCollection();
    const std::size_t delivered = k.przepisy.size();
    // Counted before the book brings its word, as the base for the count after unloading.
    const std::size_t names = k.slwSkladniki.size();
    LoadBook(book, k);
    ASSERT_EQ(k.przepisy.size(), delivered + 1);
    ASSERT_TRUE(k.slwSkladniki.FindExact("lebioda"));
    // The position equal to delivered changes hands in this test: the book's recipe now, the own
    // one after the addition, the book's again after the removal.
    EXPECT_TRUE(k.IsBookRecipe(delivered));
    EXPECT_FALSE(k.IsOwnRecipe(delivered));

    // Added, replaced, removed: each own change lands in the own part, the book stays last.
    const TSlwSkladnik kozibrod{"kozibrod", "kozibrod", "kozibrody", "kozibrodow", "kozibrodu"};
    // The new recipe is inserted at the end of the own part, which pushes the book's from
    // delivered to delivered + 1. A position remembered from before the call would now name
    // another recipe.
    test::AddOneLineOwnRecipe(k, t.folder(), "Szczawiowa", "Zupy", "1", "szklanka", "kozibrod",
                              {{}, {kozibrod}});
    ASSERT_EQ(k.przepisy.size(), delivered + 2);
    EXPECT_EQ(k.przepisy[delivered].tytul, "Szczawiowa");
    EXPECT_TRUE(k.IsOwnRecipe(delivered));
    EXPECT_EQ(k.przepisy[delivered + 1].tytul, "Zupa z lebiody");
    EXPECT_TRUE(k.IsBookRecipe(delivered + 1));
    EXPECT_EQ(OwnRecipePositions(k), std::vector<std::size_t>{delivered});
    TPrzepis changed = k.przepisy[delivered];
    changed.opis = {"Z jajkiem."};
    // Replacing keeps the position, so the book's recipe behind it does not move.
    EXPECT_EQ(ReplaceOwnRecipe(k, t.folder(), delivered, changed), delivered);
    EXPECT_EQ(k.przepisy[delivered + 1].tytul, "Zupa z lebiody");

    // The own file (its folder has no delivered files) holds the own recipe and word only.
    TKolekcja reread;
    // reread starts empty, so a size of 1 shows that neither delivered nor book recipes went into
    // the own file.
    LoadProgramFolder(t.root(), reread);
    ASSERT_EQ(reread.przepisy.size(), 1u);
    EXPECT_EQ(reread.przepisy.back().opis, changed.opis);
    EXPECT_TRUE(reread.slwSkladniki.FindExact("kozibrod"));
    EXPECT_FALSE(reread.slwSkladniki.FindExact("lebioda"));
    // Both added words are in the dictionary at this moment, yet only the one from the own part
    // may be reported as own.
    const NewWords own = OwnWords(k);
    ASSERT_EQ(own.skladniki.size(), 1u);
    EXPECT_EQ(own.skladniki[0].nazwa, "kozibrod");

    // Taking out the own recipe moves the book's back to delivered; the book's word must survive
    // the change.
    RemoveOwnRecipe(k, t.folder(), delivered);
    ASSERT_EQ(k.przepisy.size(), delivered + 1);
    EXPECT_TRUE(k.IsBookRecipe(delivered));
    EXPECT_TRUE(k.slwSkladniki.FindExact("lebioda"));

    // Unloaded, the book leaves the collection as the own part has it.
    UnloadBook(k);
    EXPECT_EQ(k.przepisy.size(), delivered);
    EXPECT_FALSE(k.slwSkladniki.FindExact("lebioda"));
    EXPECT_TRUE(k.slwSkladniki.FindExact("kozibrod"));
    // One more than at the start: "kozibrod" outlives the recipe that brought it, while "lebioda"
    // left with the book.
    EXPECT_EQ(k.slwSkladniki.size(), names + 1);
    EXPECT_FALSE(k.IsBookRecipe(0));
}

TEST(BookStore, RemovingABookRecipeDeletesOurFilesOnlyAndTheFolderWhenEmpty) {
    // files is what the folder holds before the removal; folderStays tells whether something not
    // ours is among them and keeps the folder alive.
    struct Case {
        const char* behaviour;
        std::vector<std::string> files;
        bool folderStays;
    };
    const Case cases[] = {
        {"recipe and three photos: the folder goes",
         {"recipe.json", "full.jpg", "thumb.jpg", "thumb16.jpg"},
         false},
        {"a recipe without photos: the folder goes", {"recipe.json"}, false},
        {"a file we do not know stays with its folder", {"recipe.json", "notatki.txt"}, true},
        {"another app's conflict copy stays",
         {"recipe.json", "recipe (conflicted copy 2027-01-05 010203).json"},
         true},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure in this round, since the checks below do not
        // name it themselves.
        SCOPED_TRACE(c.behaviour);
        // A new folder for each case, so files left by one cannot keep the next one's folder in
        // being.
        TempFolder t;
        const fs::path dir = t.root() / "Bigos";
        fs::create_directories(dir);
        for (const std::string& f : c.files)
            TempFolder::Write(dir / f, "x");
        RemoveBookRecipe(dir);
        EXPECT_EQ(fs::exists(dir), c.folderStays);
        // All four names are checked in every case, also those the case never created.
        for (const char* ours : {"recipe.json", "full.jpg", "thumb.jpg", "thumb16.jpg"})
            EXPECT_FALSE(fs::exists(dir / ours)) << ours;
        for (const std::string& f : c.files) {
            // Whatever is neither recipe.json nor a .jpg counts as foreign here. A case with an
            // unknown .jpg would slip past this filter and need a check of its own.
            if (f != "recipe.json" && f.find(".jpg") == std::string::npos) {
                EXPECT_TRUE(fs::exists(dir / f)) << f;
            }
        }
    }
}

} // namespace
} // namespace solvarin
