// A recipe's photo: its place per kind of recipe, the sizes it is kept in, its files.

#include "core/book/recipe_photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/book/book_folder.h"
#include "core/model/shown_files.h"
#include "core/text/errors.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Four recipes of which the last two are the cook's own: the own count of 2 is taken from the end,
// so positions 0 and 1 are delivered and 2 and 3 are own. The last title holds a Windows-1250
// byte, which must become UTF-8 in a folder name.
TKolekcja DeliveredAndOwn() {
    TKolekcja k;
    for (const char* title : {"Bigos", "Barszcz", "Moja zupa", "M\xF3j chleb"}) {
        TPrzepis r;
        r.tytul = title;
        k.przepisy.push_back(r);
    }
    k.wlasne.przepisy = 2;
    return k;
}

TEST(RecipePhotoDir, EachKindOfRecipeKeepsItsPhotoWhereItsFilesAre) {
    TempFolder dir;
    const ProgramFolder portable = dir.folder();
    // The same collection is tried with two layouts: one keeps the own files under the program's
    // root, the other under a separate user data folder.
    const ProgramFolder installed(dir.root() / "share",
                                  UserFolders{dir.root() / "dane", dir.root() / "cache"});
    const TKolekcja k = DeliveredAndOwn();
    // The folder's name differs from the title at position 3, so a result equal to it can only be
    // the folder passed in, not one built from the title.
    const fs::path book = dir.root() / "ksiazka" / "Zupa z dyni";
    const struct {
        const char* behaviour;
        const ProgramFolder& folder;
        std::size_t position;
        std::optional<fs::path> bookDir;
        // Empty means that the recipe has no place for a photo. That holds for delivered recipes
        // and for positions past the end, and at position 9 a given book folder does not change
        // it.
        std::optional<fs::path> photoDir;
    } cases[] = {
        {"a delivered recipe has no place for a photo", portable, 0, std::nullopt, std::nullopt},
        {"an own recipe outside a book: moje/zdjecia/<title>", portable, 2, std::nullopt,
         dir.root() / "moje" / "zdjecia" / "Moja zupa"},
        {"the title's file name, as the notebook names it", portable, 3, std::nullopt,
         dir.root() / "moje" / "zdjecia" / "M\xC3\xB3j chleb"},
        {"installed, among the cook's own files", installed, 2, std::nullopt,
         dir.root() / "dane" / "moje" / "zdjecia" / "Moja zupa"},
        {"a book recipe in its own folder of the book", portable, 3, book, book},
        {"a position outside the collection has none", portable, 4, std::nullopt, std::nullopt},
        {"nor with a book folder given", portable, 9, book, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecipePhotoDir(c.folder, k, c.position, c.bookDir), c.photoDir) << c.behaviour;
}

// Without a book folder the title becomes part of the path, so a title with separators and parent
// steps would lead out of the photos folder. It must throw instead of giving a path.
TEST(RecipePhotoDir, AnOwnTitleThatNamesNoFileHasNoFolder) {
    TempFolder dir;
    TKolekcja k = DeliveredAndOwn();
    k.przepisy[2].tytul = "../../etc";
    EXPECT_THROW(RecipePhotoDir(dir.folder(), k, 2), InvalidTitleError);
}

// The longer side is brought down to 1920 and the other scaled with it: 4000 by 3000 gives 3000 *
// 1920 / 4000 = 1440. For 3001 by 2000 the result 1279.6 rounds to 1280. For 100000 by 10 it is
// 0.19, which would round to nothing, so it is raised to 1. In the last case 60000 * 50000 is
// 3,000,000,000, more than a 32-bit int holds.
TEST(FullPhotoSize, TheLongestSideIsBoundedAndTheProportionsKept) {
    const struct {
        const char* behaviour;
        PictureSize picture;
        PictureSize full;
    } cases[] = {
        {"a small picture keeps its size", {640, 480}, {640, 480}},
        {"exactly the bound is kept", {1920, 1080}, {1920, 1080}},
        {"a wide picture bounded by its width", {4000, 3000}, {1920, 1440}},
        {"a tall picture bounded by its height", {3000, 6000}, {960, 1920}},
        {"rounded to the nearest pixel", {3001, 2000}, {1920, 1280}},
        {"a thin strip keeps one pixel", {100000, 10}, {1920, 1}},
        {"sides whose product passes an int", {60000, 50000}, {1920, 1600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullPhotoSize(c.picture), c.full) << c.behaviour;
}

// The side is the shorter of the two and the rest is halved for the offset: (400 - 300) / 2 = 50.
// An odd rest rounds down: 501 - 300 = 201 gives 100 above and leaves 101 below.
TEST(ThumbnailSquare, TheLargestSquareInTheMiddle) {
    const struct {
        const char* behaviour;
        PictureSize picture;
        PictureRect square;
    } cases[] = {
        {"a square is taken whole", {300, 300}, {0, 0, {300, 300}}},
        {"a wide picture loses its sides", {400, 300}, {50, 0, {300, 300}}},
        {"a tall picture loses top and bottom", {300, 501}, {0, 100, {300, 300}}},
        {"a one-pixel picture", {1, 1}, {0, 0, {1, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailSquare(c.picture), c.square) << c.behaviour;
}

TEST(PhotoFiles, WrittenTheyShowOnThePageRemovedTheyAreGone) {
    TempFolder dir;
    // The folder is not made here, so the first two checks meet a missing folder, and
    // WritePhotoFiles has to create it with its parents.
    const fs::path photo = dir.folder().OwnPhotoDir("Moja zupa");
    EXPECT_FALSE(HasPhotoIn(photo));
    EXPECT_EQ(PagePhotoIn(photo), std::nullopt);

    // The contents go in the order full, thumbnail, small thumbnail. Plain strings will do because
    // these functions store the bytes without reading them as pictures.
    WritePhotoFiles(photo, {"FULL", "THUMB", "T16"});
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(photo)), "FULL");
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoThumb(photo)), "THUMB");
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoThumb16(photo)), "T16");
    ASSERT_TRUE(HasPhotoIn(photo));
    const std::optional<PagePhoto> page = PagePhotoIn(photo);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->thumb, FileUrl(photo / "thumb.jpg"));
    EXPECT_EQ(page->full, FileUrl(photo / "full.jpg"));
    // A new photo replaces the old one whole.
    WritePhotoFiles(photo, {"FULL2", "THUMB2", "T162"});
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(photo)), "FULL2");
    // Exactly three entries: the second writing left neither an old file nor a temporary one
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(photo), fs::directory_iterator()), 3);

    // With true the emptied folder goes too, but not the parent folder that holds the photos of
    // other own recipes.
    RemovePhotoFiles(photo, true);
    EXPECT_FALSE(fs::exists(photo));
    EXPECT_TRUE(fs::is_directory(dir.folder().OwnPhotosDir()));
    // Nothing left to remove is no fault.
    EXPECT_NO_THROW(RemovePhotoFiles(photo, true));
}

// The same flag must not remove a folder that still holds something else. In a book the photo lies
// beside the recipe file, so only the photo's files may go.
TEST(PhotoFiles, ABookFolderKeepsItsRecipeWhenThePhotoGoes) {
    TempFolder dir;
    const fs::path recipe = dir.root() / "ksiazka" / "Zupa";
    fs::create_directories(recipe);
    TempFolder::Write(BookFolder::RecipeFile(recipe), "{}");
    WritePhotoFiles(recipe, {"F", "T", "S"});
    RemovePhotoFiles(recipe, true);
    EXPECT_FALSE(HasPhotoIn(recipe));
    EXPECT_EQ(TempFolder::Read(BookFolder::RecipeFile(recipe)), "{}");
    EXPECT_FALSE(fs::exists(BookFolder::PhotoThumb16(recipe)));
}

TEST(PhotoFiles, HalfAPhotoIsNone) {
    TempFolder dir;
    const fs::path photo = dir.root() / "p";
    fs::create_directories(photo);
    // What another app or an interrupted copy left: no thumbnail, or a folder in its place.
    TempFolder::Write(BookFolder::PhotoFull(photo), "F");
    // The full picture alone does not count, since a page needs the thumbnail as well.
    EXPECT_FALSE(HasPhotoIn(photo));
    // A folder under the thumbnail's name exists as a path but is not a file, so a bare check for
    // existence would wrongly accept it.
    fs::create_directory(BookFolder::PhotoThumb(photo));
    EXPECT_FALSE(HasPhotoIn(photo));
    EXPECT_EQ(PagePhotoIn(photo), std::nullopt);
}

// Photos of own recipes are found by title, so a rename has to move the folder or the photo would
// be lost from view.
TEST(MoveOwnPhoto, ThePhotoFollowsARenamedRecipeUnlessTheNewTitleHasOne) {
    TempFolder dir;
    const ProgramFolder folder = dir.folder();
    WritePhotoFiles(folder.OwnPhotoDir("Zupa"), {"Z", "T", "S"});
    MoveOwnPhoto(folder, "Zupa", "Zupa dyniowa");
    EXPECT_FALSE(fs::exists(folder.OwnPhotoDir("Zupa")));
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(folder.OwnPhotoDir("Zupa dyniowa"))), "Z");

    WritePhotoFiles(folder.OwnPhotoDir("Chleb"), {"C", "T", "S"});
    // The target already has a photo, so nothing is overwritten: Chleb keeps C and Zupa dyniowa
    // keeps the Z moved there before.
    MoveOwnPhoto(folder, "Chleb", "Zupa dyniowa");
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(folder.OwnPhotoDir("Chleb"))), "C");
    EXPECT_EQ(TempFolder::Read(BookFolder::PhotoFull(folder.OwnPhotoDir("Zupa dyniowa"))), "Z");

    // Without a photo, or to the same title, nothing happens.
    EXPECT_NO_THROW(MoveOwnPhoto(folder, "Brak", "Inny"));
    EXPECT_FALSE(fs::exists(folder.OwnPhotoDir("Inny")));
    // Source and target are the same folder here, and the photo must survive.
    EXPECT_NO_THROW(MoveOwnPhoto(folder, "Chleb", "Chleb"));
    EXPECT_TRUE(HasPhotoIn(folder.OwnPhotoDir("Chleb")));
}

TEST(ShownFile, TheOwnRecipesPhotosAreShownTheOwnFileIsNot) {
    TempFolder dir;
    const ProgramFolder installed(dir.root() / "share",
                                  UserFolders{dir.root() / "dane", dir.root() / "cache"});
    const fs::path photo = installed.OwnPhotoDir("Moja zupa");
    WritePhotoFiles(photo, {"F", "T", "S"});
    // The file really exists, so the refusals below come from where it lies and not from its
    // absence.
    TempFolder::Write(installed.OwnRecipesFile(), "x");
    EXPECT_EQ(ShownFile(installed, BookFolder::PhotoFull(photo)), BookFolder::PhotoFull(photo));
    EXPECT_EQ(FileInFolders(ShownFolders(installed), BookFolder::PhotoThumb(photo)),
              BookFolder::PhotoThumb(photo));
    // The two functions refuse differently: ShownFile throws, FileInFolders returns an empty
    // optional.
    EXPECT_THROW(ShownFile(installed, installed.OwnRecipesFile()), Error);
    EXPECT_EQ(FileInFolders(ShownFolders(installed), installed.OwnRecipesFile()), std::nullopt);
}

} // namespace
} // namespace solvarin
