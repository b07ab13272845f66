#include "core/render/view_limit.h"

#include <algorithm>
#include <array>

namespace solvarin {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsNameChar(char c) {
    const char l = Lower(c);
    return (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9');
}

// The elements whose tags, opening or closing, end the line or the block a word is in.
constexpr std::array<std::string_view, 28> kBreakingTags = {
    "address", "blockquote", "body", "br",    "caption", "center", "dd",   "div", "dl",   "dt",
    "h1",      "h2",         "h3",   "h4",    "h5",      "h6",     "head", "hr",  "html", "li",
    "ol",      "p",          "pre",  "table", "td",      "th",     "tr",   "ul"};

// One tag read from its "<": its lower-case name (a few letters suffice) and where it ends.
struct Tag {
    std::string_view name;
    bool closing = false;
    std::size_t end = 0; // just past the ">", or the page's end
};

Tag ReadTag(std::string_view page, std::size_t lt, std::array<char, 12>& buffer) {
    Tag tag;
    std::size_t at = lt + 1;
    if (at < page.size() && page[at] == '/') {
        tag.closing = true;
        ++at;
    }
    std::size_t length = 0;
    for (; at < page.size() && IsNameChar(page[at]); ++at)
        if (length < buffer.size())
            buffer[length++] = Lower(page[at]);
    tag.name = std::string_view(buffer.data(), length);
    const std::size_t gt = page.find('>', at);
    tag.end = gt == std::string_view::npos ? page.size() : gt + 1;
    return tag;
}

bool Breaks(std::string_view name) {
    return std::find(kBreakingTags.begin(), kBreakingTags.end(), name) != kBreakingTags.end();
}

// "<" followed by a letter or "/" starts a tag; any other "<" is text, as the layout sees it.
bool StartsTag(std::string_view page, std::size_t lt) {
    if (lt + 1 >= page.size())
        return false;
    const char next = Lower(page[lt + 1]);
    return next == '/' || (next >= 'a' && next <= 'z');
}

} // namespace

PageFigures CountPageFigures(std::string_view page) {
    PageFigures figures;
    std::size_t word = 0;
    std::array<char, 12> buffer{};
    for (std::size_t at = 0; at < page.size();) {
        const char c = page[at];
        if (c == '<' && StartsTag(page, at)) {
            const Tag tag = ReadTag(page, at, buffer);
            if (!tag.closing && (tag.name == "td" || tag.name == "th"))
                ++figures.cells;
            if (Breaks(tag.name))
                word = 0;
            at = tag.end;
            continue;
        }
        word = IsSpace(c) ? 0 : word + 1;
        figures.longestWord = std::max(figures.longestWord, word);
        ++at;
    }
    return figures;
}

std::optional<ViewRefusal> RefuseView(std::string_view page) {
    if (page.size() > kMaxViewBytes)
        return ViewRefusal{ViewRefusal::Reason::Bytes, page.size(), {}};
    const PageFigures figures = CountPageFigures(page);
    if (page.size() + figures.cells * kViewBytesPerCell > kMaxViewBytes)
        return ViewRefusal{ViewRefusal::Reason::Cells, page.size(), figures};
    if (figures.longestWord > kMaxViewWord)
        return ViewRefusal{ViewRefusal::Reason::Word, page.size(), figures};
    return std::nullopt;
}

} // namespace solvarin
