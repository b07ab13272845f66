/*
 * Turns the rendered page file into a page that stands on its own. SavePage drives the whole path:
 * it reads the page, strips the notebook's marks with SavedPageText, passes the result to
 * BrowserCopy along with the style and photo folders, and writes it under the name SavedPagePath
 * settles. Link removal and style inlining both scan with FindTag and copy the text between
 * matches, so bytes they don't replace come out unchanged. No state is kept between calls.
 */
#include "core/render/saved_page.h"

#include <optional>

#include "core/render/browser_copy.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

constexpr std::string_view kPseudoLinks[] = {"$dodaj_przepis$", "$dodaj_skladniki$"};

// The whole start tag is searched, so a marker counts in whichever attribute it stands.
bool IsPseudoLink(std::string_view startTag) {
    for (std::string_view marker : kPseudoLinks)
        if (startTag.find(marker) != std::string_view::npos)
            return true;
    return false;
}

// Tag names are matched in either case, as browsers do.
std::size_t FindTag(std::string_view text, std::string_view lowerName, std::size_t from) {
    const std::string upperName = AsciiUpper(lowerName);
    for (std::size_t at = text.find('<', from); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        // The strict ">" guarantees that a byte follows the name, which the check of `after`
        // reads. That byte must end the name, so looking for "a" passes over "<abbr>".
        if (rest.size() > lowerName.size() &&
            AsciiUpper(rest.substr(0, lowerName.size())) == upperName) {
            const char after = rest[lowerName.size()];
            if (after == ' ' || after == '>' || after == '\t' || after == '\r' || after == '\n')
                return at;
        }
    }
    return std::string_view::npos;
}

// `from` marks the first byte not yet copied or dropped. For `x<a href="$dodaj_przepis$">y</a>z`,
// "x" is copied, `from` moves past "</a>", and the final append adds "z".
std::string WithoutPseudoLinks(std::string_view page) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = FindTag(page, "a", from); at != std::string_view::npos;
         at = FindTag(page, "a", from)) {
        const std::size_t tagEnd = page.find('>', at);
        // A tag cut off before its ">" ends the scan, and the text from `from` on is kept as it
        // stands.
        if (tagEnd == std::string_view::npos)
            break;
        // An ordinary link is copied only through its start tag; its label and "</a>" follow with
        // the next append.
        if (!IsPseudoLink(page.substr(at, tagEnd - at))) {
            out.append(page.substr(from, tagEnd + 1 - from));
            from = tagEnd + 1;
            continue;
        }
        const std::size_t close = FindTag(page, "/a", tagEnd);
        const std::size_t closeEnd =
            close == std::string_view::npos ? std::string_view::npos : page.find('>', close);
        out.append(page.substr(from, at - from));
        if (closeEnd == std::string_view::npos)
            return out; // an unclosed pseudo-link takes the rest with it
        from = closeEnd + 1;
    }
    out.append(page.substr(from));
    return out;
}

// The value of `name="..."` inside a tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Upper-casing keeps every byte's position, so an offset found in upperTag is valid in `tag`,
    // and the value comes back in its original case. Only double-quoted values are recognised.
    const std::string upperTag = AsciiUpper(tag);
    const std::string key = AsciiUpper(name) + "=\"";
    const std::size_t at = upperTag.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t begin = at + key.size();
    const std::size_t end = tag.find('"', begin);
    if (end == std::string_view::npos)
        return std::nullopt;
    return tag.substr(begin, end - begin);
}

// Without separators or a colon the name can't lead out of the folder it is joined to, as
// "../x.css" or a drive prefix would.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

std::optional<std::string> ReadStyle(std::string_view name,
                                     const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / std::string(name);
        // The error_code overload makes a missing or inaccessible folder count as "not here"
        // instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        try {
            return ReadTextFile(file);
        } catch (const FileError&) {
            continue; // an unreadable copy: the next folder may hold a readable one
        }
    }
    return std::nullopt;
}

bool EndsWithNoCase(const std::string& text, std::string_view tail) {
    // The size test must come first: for a shorter text the unsigned subtraction would wrap around
    // and substr would throw.
    return text.size() >= tail.size() &&
           AsciiUpper(std::string_view(text).substr(text.size() - tail.size())) == AsciiUpper(tail);
}

} // namespace

std::string SavedPageText(std::string_view page) {
    const std::string unlinked = WithoutPseudoLinks(page);
    const std::string unlabelled = ReplaceAll(unlinked, "[dodaj do notesu]", "");
    return ReplaceAll(unlabelled, R"(<img src="ks.gif" width="32" height="32">)", "");
}

std::string InlineStyleSheets(std::string_view page,
                              const std::vector<std::filesystem::path>& folders) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = FindTag(page, "link", from); at != std::string_view::npos;
         at = FindTag(page, "link", from)) {
        const std::size_t tagEnd = page.find('>', at);
        if (tagEnd == std::string_view::npos)
            break;
        const std::string_view tag = page.substr(at, tagEnd + 1 - at);
        const std::optional<std::string_view> rel = Attribute(tag, "rel");
        const std::optional<std::string_view> href = Attribute(tag, "href");
        std::optional<std::string> style;
        // The rel value must be "stylesheet" alone, in any case; "alternate stylesheet" leaves the
        // link as it was. So does a sheet that none of the folders yields.
        if (rel && AsciiUpper(*rel) == "STYLESHEET" && href && IsPlainFileName(*href))
            style = ReadStyle(*href, folders);
        out.append(page.substr(from, at - from));
        if (style)
            out += "<style type=\"text/css\">\r\n" + *style + "</style>";
        else
            out.append(tag);
        from = tagEnd + 1;
    }
    out.append(page.substr(from));
    return out;
}

std::filesystem::path SavedPagePath(const std::filesystem::path& chosen) {
    const std::string name = chosen.filename().string();
    if (EndsWithNoCase(name, ".html") || EndsWithNoCase(name, ".htm"))
        return chosen;
    std::filesystem::path path = chosen;
    // Appending keeps dots that belong to the name: "zupa.v2" becomes "zupa.v2.html", where
    // replacing the extension would give "zupa.html".
    path += ".html";
    return path;
}

void SavePage(const ProgramFolder& folder, const std::filesystem::path& chosen,
              const std::vector<std::filesystem::path>& photoFolders) {
    // Reading comes first, so a page file that can't be read throws before the chosen file is
    // touched.
    const std::string page = ReadTextFile(folder.PageFile());
    // The page view takes its style sheet and pictures from beside the page; the delivered ones
    // are the program's data.
    const std::vector<std::filesystem::path> styleFolders = {folder.PageFile().parent_path(),
                                                             folder.Data("")};
    WriteTextFile(SavedPagePath(chosen), BrowserCopy(SavedPageText(page), styleFolders,
                                                     PhotoFoldersOf(folder, photoFolders)));
}

} // namespace solvarin
