#pragma once
// A recipe's photo: where it lives for each kind of recipe, the three sizes it is kept in
// (as a book folder holds them: full.jpg, thumb.jpg, thumb16.jpg) and its files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/page_photo.h"

namespace solvarin {

// The longest side of full.jpg, and the sides of the two square thumbnails.
inline constexpr int kPhotoFullLongest = 1920;
inline constexpr int kPhotoThumbSide = 256;
inline constexpr int kPhotoThumb16Side = 16;
// A picture file larger than this, or with more pixels, is refused before it is decoded.
inline constexpr std::size_t kPhotoMaxFileBytes = std::size_t{64} << 20;
inline constexpr long long kPhotoMaxPixels = 50'000'000;

// A picture's width and height in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// A rectangle of a picture: its top-left corner and size.
struct PictureRect {
    int x = 0;
    int y = 0;
    PictureSize size;
    bool operator==(const PictureRect&) const = default;
};

// The size full.jpg has for a picture of `size` (both sides at least 1): the picture's own
// when its longest side is at most kPhotoFullLongest, else scaled down to it, proportions
// kept and rounded, no side below 1.
PictureSize FullPhotoSize(PictureSize size);

// The largest square in the middle of a picture of `size` (both sides at least 1): what the
// thumbnails show, scaled to their side.
PictureRect ThumbnailSquare(PictureSize size);

// Where the recipe at `position` keeps its photo: a book recipe (`bookDir`, its folder in the
// book) in that folder; an own recipe outside a book in folder.OwnPhotoDir(its title); a
// delivered recipe nowhere (nullopt), as a position outside the collection.
std::optional<std::filesystem::path>
RecipePhotoDir(const ProgramFolder& folder, const TKolekcja& kolekcja, std::size_t position,
               const std::optional<std::filesystem::path>& bookDir = std::nullopt);

// The photo's three files as they are encoded (JPEG bytes).
struct EncodedPhoto {
    std::string full;
    std::string thumb;
    std::string thumb16;
};

// Whether `dir` holds a photo: full.jpg and thumb.jpg regular files.
bool HasPhotoIn(const std::filesystem::path& dir);

// The page's photo of `dir` (its thumb.jpg and full.jpg as file: addresses), or nullopt when
// HasPhotoIn says it has none.
std::optional<PagePhoto> PagePhotoIn(const std::filesystem::path& dir);

// Writes the three files into `dir` (made when missing), each atomically, the thumbnails first
// and full.jpg last, so HasPhotoIn says yes only once all three are there. Throws FileError.
void WritePhotoFiles(const std::filesystem::path& dir, const EncodedPhoto& photo);

// Removes the three files, full.jpg first (a removal cut short leaves no photo shown), and
// `dir` itself when it is left empty and `dropEmptyDir` says so. Missing files are no fault.
// Throws FileError.
void RemovePhotoFiles(const std::filesystem::path& dir, bool dropEmptyDir);

// An own recipe renamed from `oldTitle` to `newTitle`: its photo folder follows it, unless the
// new title has a photo folder already (then both stay). Nothing without a photo. Throws
// FileError, InvalidTitleError for a title that names no file.
void MoveOwnPhoto(const ProgramFolder& folder, std::string_view oldTitle,
                  std::string_view newTitle);

} // namespace solvarin
