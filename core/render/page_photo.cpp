/*
 * Turns a photo's two file paths into percent-encoded addresses and those into the linked
 * thumbnail; the markup relies on that encoding, since it quotes the addresses without escaping.
 */
#include "page_photo.h"

namespace solvarin {

std::string FileUrl(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // Unsigned, so a byte from 0x80 up gives table indexes 0 to 15 instead of a negative one. A
    // space (0x20) becomes "%20".
    for (unsigned char c : path.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

PagePhoto PhotoOfFiles(const std::filesystem::path& thumb, const std::filesystem::path& full) {
    return {FileUrl(thumb), FileUrl(full)};
}

std::string PhotoHtml(const std::optional<PagePhoto>& photo) {
    if (!photo)
        return {};
    // The addresses are percent-encoded, so they hold no quote or markup character.
    return "<a class=\"zdjecie\" href=\"" + photo->full + "\"><img src=\"" + photo->thumb +
           "\" alt=\"\"></a>";
}

} // namespace solvarin
