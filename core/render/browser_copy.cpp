/*
 * Makes a copy of a saved page that carries its style sheets and pictures inside itself, for
 * showing in a browser. WriteBrowserCopy reads the page, has BrowserCopy transform it and writes
 * the result to the program folder's copy file. BrowserCopy inlines the style sheets, lets
 * EmbedPictures replace the img sources it can resolve with data: URLs, and finally inserts the
 * content policy. A picture that cannot be found, read or recognised leaves its tag as it was,
 * while a page over the size limit stops the work with an Error.
 */
#include "core/render/browser_copy.h"

#include <optional>

#include "core/model/shown_files.h"
#include "core/render/page_limit.h"
#include "core/render/saved_page.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// A picture larger than this is no picture of a recipe page.
constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;

// Each three bytes become four digits of six bits. A last group of n bytes gives n + 1 digits and
// is filled up with "=": "Ma" has n = 2 and becomes "TWE=".
std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // The cast to unsigned char keeps a byte above 0x7F from being sign-extended over the
        // bytes already in the group.
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out += j <= n ? kDigits[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
    return out;
}

// The picture's type by its first bytes; nothing for what no browser shows as a picture.
std::optional<std::string_view> PictureType(std::string_view bytes) {
    static constexpr std::pair<std::string_view, std::string_view> kMagic[] = {
        {"GIF8", "image/gif"},
        {"\x89PNG", "image/png"},
        {"\xFF\xD8\xFF", "image/jpeg"},
        {"BM", "image/bmp"},
    };
    for (const auto& [magic, type] : kMagic)
        if (bytes.substr(0, magic.size()) == magic)
            return type;
    // In a RIFF file bytes 4 to 7 hold a length, so they are not compared. The size test comes
    // first because substr(8) throws on a shorter text.
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP")
        return "image/webp";
    return std::nullopt;
}

// Refusing ":" shuts out addresses with a scheme and drive letters, and refusing a leading "/"
// shuts out rooted paths and "//host" addresses.
bool IsRelativeName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find(':') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The path a "file:///..." address names, its percent escapes decoded to the bytes they
// stand for; nothing for another address or a broken escape.
std::optional<std::filesystem::path> FileAddressPath(std::string_view address) {
    static constexpr std::string_view kScheme = "file://";
    if (address.size() <= kScheme.size() || AsciiUpper(address.substr(0, 7)) != "FILE://" ||
        address[kScheme.size()] != '/')
        return std::nullopt;
    std::string path;
    for (std::size_t i = kScheme.size(); i < address.size(); ++i) {
        if (address[i] != '%') {
            path += address[i];
            continue;
        }
        // Both digits must lie inside the address; a failed high digit makes low -1 too, so the
        // single test below catches either. "%C5" gives 12 * 16 + 5 = 197.
        const int high = i + 2 < address.size() ? HexValue(address[i + 1]) : -1;
        const int low = high < 0 ? -1 : HexValue(address[i + 2]);
        // "%00" is refused as well, since a zero byte would end the path early in system calls.
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return std::filesystem::path(path);
}

std::optional<std::string> DataUrlOf(const std::filesystem::path& file) {
    std::string bytes;
    try {
        // The limit passed is one byte above the largest accepted size, so a picture of exactly 16
        // MiB still passes the size test below.
        bytes = ReadFileBytes(file, kMaxPictureBytes + 1);
    } catch (const Error&) {
        return std::nullopt;
    }
    const std::optional<std::string_view> type = PictureType(bytes);
    if (bytes.size() > kMaxPictureBytes || !type)
        return std::nullopt;
    return "data:" + std::string(*type) + ";base64," + Base64(bytes);
}

// Where a page's pictures may come from: relative names from the first of `relative` that
// holds them, file: addresses from inside any of `relative` or `addressed`.
struct PictureFolders {
    // These are references, so both vectors must outlive the struct; BrowserCopy builds it just
    // for the one EmbedPictures call.
    const std::vector<std::filesystem::path>& relative;
    const std::vector<std::filesystem::path>& addressed;
};

// The data: URL of the picture `name`.
std::optional<std::string> EmbeddedPicture(std::string_view name, const PictureFolders& folders) {
    // An address that decodes is settled here, by the containing folders alone. A file: address
    // that fails to decode falls through and is refused by IsRelativeName for its colon.
    if (const std::optional<std::filesystem::path> path = FileAddressPath(name)) {
        std::vector<std::filesystem::path> all = folders.relative;
        all.insert(all.end(), folders.addressed.begin(), folders.addressed.end());
        const std::optional<std::filesystem::path> file = FileInFolders(all, *path);
        return file ? DataUrlOf(*file) : std::nullopt;
    }
    if (!IsRelativeName(name))
        return std::nullopt;
    for (const std::filesystem::path& folder : folders.relative) {
        const std::optional<std::filesystem::path> file =
            FileInFolders({folder}, std::filesystem::absolute(folder) / std::string(name));
        if (!file)
            continue;
        // A file that is too large, unreadable or of no known type does not end the search; the
        // next folder may hold a usable one.
        if (std::optional<std::string> data = DataUrlOf(*file))
            return data;
    }
    return std::nullopt;
}

// The position of the next `<name` tag (any case, then white space or ">") from `from`.
std::size_t FindTag(std::string_view page, std::string_view name, std::size_t from) {
    const std::string upper = AsciiUpper(name);
    for (std::size_t at = page.find('<', from); at != std::string_view::npos;
         at = page.find('<', at + 1)) {
        const std::string_view rest = page.substr(at + 1);
        // The byte after the name must end it, so "head" does not match "<header>". A closing tag
        // does not match either, because "/" follows its "<".
        if (rest.size() > name.size() && AsciiUpper(rest.substr(0, name.size())) == upper &&
            std::string_view(" \t\r\n>/").find(rest[name.size()]) != std::string_view::npos)
            return at;
    }
    return std::string_view::npos;
}

// Where the value of the attribute `name` stands in the tag (quoted or not); nothing without.
std::optional<std::pair<std::size_t, std::size_t>> AttributeValue(std::string_view tag,
                                                                  std::string_view name) {
    const std::string upper = AsciiUpper(tag);
    const std::string key = AsciiUpper(name);
    // Positions found in the upper-case text are used in the tag itself, which works because ASCII
    // upper-casing keeps every byte in place.
    for (std::size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, at + 1)) {
        // White space must stand before the name, so "src" is not found inside "data-src".
        if (at == 0 || std::string_view(" \t\r\n").find(tag[at - 1]) == std::string_view::npos)
            continue;
        std::size_t eq = at + key.size();
        while (eq < tag.size() && tag[eq] == ' ')
            ++eq;
        if (eq >= tag.size() || tag[eq] != '=')
            continue;
        std::size_t begin = eq + 1;
        while (begin < tag.size() && tag[begin] == ' ')
            ++begin;
        if (begin >= tag.size())
            return std::nullopt;
        if (tag[begin] == '"' || tag[begin] == '\'') {
            const std::size_t end = tag.find(tag[begin], begin + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            // The pair is a half-open range without the quotes: for <img src="a.png"> it is 10 and
            // 15.
            return std::pair{begin + 1, end};
        }
        const std::size_t end = tag.find_first_of(" \t\r\n>", begin);
        return std::pair{begin, end == std::string_view::npos ? tag.size() : end};
    }
    return std::nullopt;
}

std::string EmbedPictures(std::string_view page, const PictureFolders& folders) {
    std::string out;
    std::size_t from = 0;
    // Everything before `from` has already been copied to `out`, so each round adds the text up to
    // the tag and then the tag itself.
    for (std::size_t at = FindTag(page, "img", from); at != std::string_view::npos;
         at = FindTag(page, "img", from)) {
        const std::size_t tagEnd = page.find('>', at);
        // An unclosed tag ends the loop, and the append after it copies the rest of the page
        // unchanged.
        if (tagEnd == std::string_view::npos)
            break;
        const std::string_view tag = page.substr(at, tagEnd + 1 - at);
        out.append(page.substr(from, at - from));
        const auto src = AttributeValue(tag, "src");
        const std::optional<std::string> data =
            src ? EmbeddedPicture(tag.substr(src->first, src->second - src->first), folders)
                : std::nullopt;
        // The data: URL holds no quote, white space or ">", so it can replace the old value
        // whether that was quoted or not.
        if (data) {
            out.append(tag.substr(0, src->first));
            out += *data;
            out.append(tag.substr(src->second));
        } else {
            out.append(tag);
        }
        from = tagEnd + 1;
    }
    out.append(page.substr(from));
    return out;
}

// Where the policy goes: just inside the head, else after a doctype, else first.
std::size_t PolicyPlace(std::string_view page) {
    // A policy in a meta element does not cover what precedes it, so it goes as early as possible.
    // A doctype must stay first, or browsers fall back to quirks mode; "<!DOCTYPE html>" without a
    // head gives position 15.
    if (const std::size_t head = FindTag(page, "head", 0); head != std::string_view::npos)
        if (const std::size_t end = page.find('>', head); end != std::string_view::npos)
            return end + 1;
    const std::size_t first = page.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && page.substr(first, 2) == "<!" &&
        AsciiUpper(page.substr(first, 9)) == "<!DOCTYPE")
        if (const std::size_t end = page.find('>', first); end != std::string_view::npos)
            return end + 1;
    return 0;
}

} // namespace

std::string BrowserPolicyMeta() {
    // The policy stands inside a double-quoted attribute, so kBrowserPolicy must not contain a
    // double quote.
    return "<meta http-equiv=\"Content-Security-Policy\" content=\"" + std::string(kBrowserPolicy) +
           "\">";
}

std::string BrowserCopy(std::string_view page, const std::vector<std::filesystem::path>& folders,
                        const std::vector<std::filesystem::path>& photoFolders) {
    std::string copy =
        EmbedPictures(InlineStyleSheets(page, folders), PictureFolders{folders, photoFolders});
    // The place is looked up in the finished copy, because embedding shifts the positions of the
    // original page.
    copy.insert(PolicyPlace(copy), BrowserPolicyMeta());
    return copy;
}

std::vector<std::filesystem::path> PhotoFoldersOf(const ProgramFolder& folder,
                                                  std::vector<std::filesystem::path> photoFolders) {
    // The program's own photo folder goes in front of the given ones; the vector is taken by
    // value, so the caller's stays unchanged.
    photoFolders.insert(photoFolders.begin(), folder.OwnPhotosDir());
    return photoFolders;
}

std::filesystem::path WriteBrowserCopy(const ProgramFolder& folder,
                                       const std::filesystem::path& page,
                                       const std::vector<std::filesystem::path>& photoFolders) {
    const std::string bytes = ReadFileBytes(page, kMaxPageBytes + 1);
    // Thrown before anything is written, so an earlier copy stays as it was.
    if (bytes.size() > kMaxPageBytes)
        throw Error("Strona jest wi\u0119ksza ni\u017C 256 MB; nie zostanie przekazana "
                    "przegl\u0105darce");
    const std::filesystem::path copy = folder.BrowserCopyFile();
    // The page's own folder comes before the data folder, so for a relative picture name found in
    // both, the one beside the page is tried first.
    WriteFileAtomic(copy, BrowserCopy(bytes, {page.parent_path(), folder.DataDir()},
                                      PhotoFoldersOf(folder, photoFolders)));
    return copy;
}

} // namespace solvarin
