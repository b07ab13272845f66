#pragma once
// The recipes of a book folder joined to a collection, and a recipe saved into the book.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/book/book_folder.h"
#include "core/model/collection.h"
#include "jsonld/book_recipe.h"

namespace solvarin {

// A recipe folder that could not be read, and why (Polish sentence).
struct UnreadableBookRecipe {
    std::filesystem::path dir;
    std::string reason;
};

// What LoadBook read.
struct BookLoad {
    std::size_t first = 0; // the position of the first book recipe in the collection
    std::vector<std::filesystem::path> dirs; // each book recipe's folder, in collection order
    std::vector<UnreadableBookRecipe> unreadable;
};

// Appends the recipes of the book's folders (in name order) after the collection's, with the
// dictionary entries they carry that the collection lacks, and marks where the book part begins
// (TKolekcja::ksiazka) unless a book is joined already. Unreadable folders are listed, never
// thrown.
BookLoad LoadBook(const BookFolder& book, TKolekcja& kolekcja);

// Takes the joined book's recipes and dictionary entries out of the collection; no book is
// joined after it.
void UnloadBook(TKolekcja& kolekcja);

// Removes the files we write in a recipe folder (recipe.json and the three photos), then the
// folder when nothing else is left in it; files we do not know stay. Throws FileError.
void RemoveBookRecipe(const std::filesystem::path& dir);

// Every reason the book's folders cannot be read (a folder without recipe.json included),
// read against `dicts`.
std::vector<UnreadableBookRecipe> CheckBook(const BookFolder& book, const TKolekcja& dicts);

// Writes the recipe into its folder of the book (named by its title): recipe.json atomically,
// an existing one read first so that what we do not write is kept. The folder's path. Throws
// FileError, UnstorableError, InvalidTitleError for a title that names no folder.
std::filesystem::path SaveBookRecipe(const BookFolder& book, const TKolekcja& kolekcja,
                                     const TPrzepis& przepis, std::string_view now);

// Keeps both versions of a recipe whose recipe.json has the conflict copy `copy`: the copy
// becomes a recipe of its own titled as SecondVersionTitle says, then the copy is removed; the
// new folder's path. Throws as SaveBookRecipe, and NoRecipeError for an unreadable copy.
std::filesystem::path KeepBothVersions(const BookFolder& book, const TKolekcja& kolekcja,
                                       const std::filesystem::path& copy, std::string_view now);

// The current time as ISO 8601 in UTC ("2027-01-05T01:02:03+00:00").
std::string BookNow();

} // namespace solvarin
