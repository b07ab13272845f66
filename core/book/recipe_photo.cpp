/*
 * Works out a recipe photo's measurements, finds the folder it belongs in, and checks, writes,
 * removes or moves its files there. RecipePhotoDir picks the folder; the calls that take a
 * directory then work on it without knowing which kind of recipe it serves. HasPhotoIn is the test
 * PagePhotoIn relies on, and the order in which files are written and removed is chosen to suit
 * it.
 */
#include "core/book/recipe_photo.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/book/book_folder.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

bool IsRegular(const fs::path& file) {
    std::error_code ec;
    // With the error code given, a missing or unreadable path answers false instead of throwing.
    return fs::is_regular_file(file, ec);
}

void RemoveFile(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // A file already gone passes silently, so RemovePhotoFiles can run again over a half-emptied
    // folder.
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw FileError(file, "Nie mo\u017Cna usun\u0105\u0107 pliku " + file.string() + ". " +
                                  ec.message());
}

} // namespace

PictureSize FullPhotoSize(PictureSize size) {
    const int longest = std::max(size.width, size.height);
    if (longest <= kPhotoFullLongest)
        return size;
    // In 64 bits: the product of two sides of a large picture passes what an int holds.
    const auto scaled = [longest](int side) {
        const long long n = static_cast<long long>(side) * kPhotoFullLongest;
        // Adding half the divisor rounds to nearest: 4000x3000 gives 1920x1440. The floor of 1
        // matters for thin strips: 10000x1 would otherwise get height 0.
        return std::max(1, static_cast<int>((n + longest / 2) / longest));
    };
    return {scaled(size.width), scaled(size.height)};
}

PictureRect ThumbnailSquare(PictureSize size) {
    const int side = std::min(size.width, size.height);
    // For 1920x1080 the side is 1080, at x 420 and y 0. An odd difference rounds down, leaving the
    // spare pixel on the right or bottom.
    return {(size.width - side) / 2, (size.height - side) / 2, {side, side}};
}

std::optional<fs::path> RecipePhotoDir(const ProgramFolder& folder, const TKolekcja& kolekcja,
                                       std::size_t position,
                                       const std::optional<fs::path>& bookDir) {
    if (position >= kolekcja.przepisy.size())
        return std::nullopt;
    // Tested before ownership, so a book recipe needs no own-recipe mark; the position must be
    // valid even so.
    if (bookDir)
        return *bookDir;
    if (!kolekcja.IsOwnRecipe(position))
        return std::nullopt;
    return folder.OwnPhotoDir(kolekcja.przepisy[position].tytul);
}

bool HasPhotoIn(const fs::path& dir) {
    // thumb16.jpg is not asked for, so a folder lacking only that one still counts.
    return IsRegular(BookFolder::PhotoFull(dir)) && IsRegular(BookFolder::PhotoThumb(dir));
}

std::optional<PagePhoto> PagePhotoIn(const fs::path& dir) {
    if (!HasPhotoIn(dir))
        return std::nullopt;
    return PhotoOfFiles(fs::absolute(BookFolder::PhotoThumb(dir)),
                        fs::absolute(BookFolder::PhotoFull(dir)));
}

void WritePhotoFiles(const fs::path& dir, const EncodedPhoto& photo) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw FileError(dir, "Nie mo\u017Cna utworzy\u0107 folderu " + dir.string() + ". " +
                                 ec.message());
    // A write that throws skips those after it, so a folder that had no full.jpg still has none.
    WriteFileAtomic(BookFolder::PhotoThumb16(dir), photo.thumb16);
    WriteFileAtomic(BookFolder::PhotoThumb(dir), photo.thumb);
    WriteFileAtomic(BookFolder::PhotoFull(dir), photo.full);
}

void RemovePhotoFiles(const fs::path& dir, bool dropEmptyDir) {
    RemoveFile(BookFolder::PhotoFull(dir));
    RemoveFile(BookFolder::PhotoThumb(dir));
    RemoveFile(BookFolder::PhotoThumb16(dir));
    if (!dropEmptyDir)
        return;
    std::error_code ec;
    // Other files in the folder keep it alive: the removal is not recursive and fails on a folder
    // that is not empty.
    if (fs::is_directory(dir, ec) && fs::is_empty(dir, ec))
        fs::remove(dir, ec); // a folder left behind is no fault: nothing reads it
}

void MoveOwnPhoto(const ProgramFolder& folder, std::string_view oldTitle,
                  std::string_view newTitle) {
    const fs::path from = folder.OwnPhotoDir(oldTitle);
    const fs::path to = folder.OwnPhotoDir(newTitle);
    std::error_code ec;
    // A recipe without a photo leaves here, having no folder to move. The target is checked
    // because a rename can silently replace an empty directory.
    if (from == to || !fs::is_directory(from, ec) || fs::exists(to, ec))
        return;
    fs::rename(from, to, ec);
    if (ec)
        throw FileError(from, "Nie mo\u017Cna przenie\u015B\u0107 folderu " + from.string() +
                                  " do " + to.string() + ". " + ec.message());
}

} // namespace solvarin
