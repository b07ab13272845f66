/*
 * Moves recipes between the folders of a book on disk and a TKolekcja in memory. LoadBook and
 * CheckBook read each folder through ReadDir, which caps the file size, while SaveBookRecipe and
 * KeepBothVersions write through WriteInto, which hands the earlier version to the writer.
 * LoadBook and UnloadBook share the mark in kolekcja.ksiazka: what lies past it belongs to the
 * book, so unloading cuts back to it. Saving and removing change the disk only, never the
 * collection.
 */
#include "book_store.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "core/book/sync_conflict.h"
#include "core/database/own_recipes.h"
#include "core/model/title_file_name.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "jsonld/recipe_json.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

// A book recipe file is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxRecipeJsonBytes = std::size_t{4} << 20;

BookRecipe ReadDir(const fs::path& dir, const TKolekcja& dicts) {
    // One byte more than the limit is asked for, so a cut file can be told from one that just
    // fits: 4194304 bytes pass, 4194305 or more come back as 4194305 and are refused.
    const std::string json = ReadFileBytes(BookFolder::RecipeFile(dir), kMaxRecipeJsonBytes + 1);
    if (json.size() > kMaxRecipeJsonBytes)
        throw UnreadableRecipeError("Plik recipe.json jest za du\u017Cy.");
    return ReadBookRecipe(json, dicts);
}

bool HasPhoto(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(BookFolder::PhotoFull(dir), ec);
}

// `given`: the version the recipe was read from when it is not the folder's own file.
fs::path WriteInto(const fs::path& dir, const TKolekcja& kolekcja, const TPrzepis& przepis,
                   const NewWords& words, std::string_view now, const BookRecipe* given = nullptr) {
    // Checked before the folder is made, so a refused title leaves no empty folder behind.
    if (!IsValidFileTitle(przepis.tytul))
        throw InvalidTitleError("Tytu\u0142 \u201E" + ShownTitle(przepis.tytul) +
                                "\u201D nie mo\u017Ce by\u0107 nazw\u0105 folderu.");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw FileError(dir, "Nie mo\u017Cna utworzy\u0107 folderu " + dir.string() + ". " +
                                 ec.message());
    std::optional<BookRecipe> previous;
    if (given) {
        previous = *given;
    } else if (fs::is_regular_file(BookFolder::RecipeFile(dir), ec)) {
        try {
            // An oversized file lands in the catch too, as UnreadableRecipeError is a
            // NoRecipeError; a FileError is not caught, so a file that cannot be opened is not
            // overwritten.
            previous = ReadDir(dir, kolekcja);
        } catch (const NoRecipeError&) {
            // An unreadable file is replaced whole, as the other app would.
        }
    }
    // The photo is looked for on disk at this moment, so one added to the folder later is not
    // reflected until the next save.
    const BookWriteOptions options{std::string(now), HasPhoto(dir)};
    WriteFileAtomic(
        BookFolder::RecipeFile(dir),
        WriteBookRecipe(przepis, words, kolekcja, previous ? &*previous : nullptr, options));
    return dir;
}

} // namespace

BookLoad LoadBook(const BookFolder& book, TKolekcja& kolekcja) {
    BookLoad load;
    load.first = kolekcja.przepisy.size();
    // The sizes are taken before anything is appended; a second load keeps the first mark, so one
    // UnloadBook removes both.
    if (kolekcja.ksiazka.przepisy == TWlasne::kNone)
        kolekcja.ksiazka = {kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
                            kolekcja.slwSkladniki.size()};
    for (const fs::path& dir : book.RecipeDirs()) {
        try {
            BookRecipe r = ReadDir(dir, kolekcja);
            // Words join the dictionaries before the next folder is read, so later recipes are
            // read against them and a shared new word is not added twice.
            const NewWords add = WordsToAdd(kolekcja, r.words);
            for (const TSlwJednostka& e : add.jednostki)
                kolekcja.slwJednostki.Add(e);
            for (const TSlwSkladnik& e : add.skladniki)
                kolekcja.slwSkladniki.Add(e);
            kolekcja.przepisy.push_back(std::move(r.przepis));
            // Pushed together with the recipe, so dirs[i] belongs to przepisy[first + i]. With 10
            // recipes before and the second of three folders unreadable, dirs[1] is the third
            // folder and its recipe is at position 11.
            load.dirs.push_back(dir);
        } catch (const Error& e) {
            load.unreadable.push_back({dir, e.what()});
        }
    }
    return load;
}

void UnloadBook(TKolekcja& kolekcja) {
    if (kolekcja.ksiazka.przepisy == TWlasne::kNone)
        return;
    kolekcja.przepisy.erase(kolekcja.przepisy.begin() +
                                static_cast<std::ptrdiff_t>(kolekcja.FirstBookRecipe()),
                            kolekcja.przepisy.end());
    // The smaller size is taken so that a dictionary now shorter than its mark is left as it is.
    kolekcja.slwJednostki.Truncate(
        std::min(kolekcja.ksiazka.jednostki, kolekcja.slwJednostki.size()));
    kolekcja.slwSkladniki.Truncate(
        std::min(kolekcja.ksiazka.skladniki, kolekcja.slwSkladniki.size()));
    kolekcja.ksiazka = TKsiazka{};
}

void RemoveBookRecipe(const fs::path& dir) {
    const fs::path ours[] = {BookFolder::RecipeFile(dir), BookFolder::PhotoFull(dir),
                             BookFolder::PhotoThumb(dir), BookFolder::PhotoThumb16(dir)};
    std::error_code ec;
    for (const fs::path& file : ours) {
        // remove returns false without an error for a file that is not there, so a recipe without
        // photos passes; only a real failure throws, leaving the remaining files in place.
        if (!fs::remove(file, ec) && ec)
            throw FileError(file, "Nie mo\u017Cna usun\u0105\u0107 pliku " + file.string() + ". " +
                                      ec.message());
    }
    // Only an empty folder goes: whatever else is in it belongs to someone else.
    if (fs::is_empty(dir, ec))
        fs::remove(dir, ec);
}

std::vector<UnreadableBookRecipe> CheckBook(const BookFolder& book, const TKolekcja& dicts) {
    std::vector<UnreadableBookRecipe> out;
    for (const fs::path& dir : book.FoldersWithoutRecipe())
        out.push_back({dir, "Folder nie zawiera pliku recipe.json."});
    for (const fs::path& dir : book.RecipeDirs()) {
        try {
            // Only the exceptions matter here; the recipe is dropped and dicts stays unchanged.
            ReadDir(dir, dicts);
        } catch (const Error& e) {
            out.push_back({dir, e.what()});
        }
    }
    // The two kinds of fault were gathered one after the other; sorting by folder mixes them into
    // one list.
    std::sort(
        out.begin(), out.end(),
        [](const UnreadableBookRecipe& a, const UnreadableBookRecipe& b) { return a.dir < b.dir; });
    return out;
}

fs::path SaveBookRecipe(const BookFolder& book, const TKolekcja& kolekcja, const TPrzepis& przepis,
                        std::string_view now) {
    // Titles are held in Windows-1250, but the folder name is made from UTF-8.
    return WriteInto(book.RecipeDir(Cp1250ToUtf8(przepis.tytul)), kolekcja, przepis,
                     CarriedWords(kolekcja, przepis), now);
}

fs::path KeepBothVersions(const BookFolder& book, const TKolekcja& kolekcja, const fs::path& copy,
                          std::string_view now) {
    BookRecipe other = ReadBookRecipe(ReadFileBytes(copy, kMaxRecipeJsonBytes), kolekcja);
    // A title counts as taken when its folder already exists, so the copy cannot land on another
    // recipe.
    const std::string title =
        SecondVersionTitle(Cp1250ToUtf8(other.przepis.tytul), [&book](const std::string& t) {
            std::error_code ec;
            return fs::exists(book.RecipeDir(t), ec);
        });
    TPrzepis retitled = other.przepis;
    retitled.tytul = Utf8ToCp1250(title);
    // The other machine's version keeps what it holds beyond our fields.
    const fs::path dir =
        WriteInto(book.RecipeDir(title), kolekcja, retitled, other.words, now, &other);
    // Comes last: if the write throws, the conflict copy is still there to try again.
    KeepCurrentVersion(copy);
    return dir;
}

std::string BookNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The text takes 25 characters and a terminator, so 32 is enough; the offset can be a fixed
    // +00:00 because gmtime_r gives UTC.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S+00:00", &tm);
    return buf;
}

} // namespace solvarin
