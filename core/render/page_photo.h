#pragma once
// The recipe's photo on its page: the {zdjecie} placeholder.

#include <filesystem>
#include <optional>
#include <string>

namespace solvarin {

// Where the page finds a recipe's photo: file: addresses of its thumbnail and full picture.
struct PagePhoto {
    std::string thumb; // percent-encoded file: URL
    std::string full;
};

// The placeholder the template holds for the photo.
inline constexpr const char* kPhotoPlaceholder = "{zdjecie}";

// The page's photo of the two files (absolute paths).
PagePhoto PhotoOfFiles(const std::filesystem::path& thumb, const std::filesystem::path& full);

// A path as a file: URL, every byte outside the unreserved characters and "/" percent-encoded.
std::string FileUrl(const std::filesystem::path& path);

// What {zdjecie} becomes: the thumbnail as an <img> that opens the full picture when clicked;
// empty without a photo, so a page without one stays as it was.
std::string PhotoHtml(const std::optional<PagePhoto>& photo);

} // namespace solvarin
