#pragma once
// Which pages the program's page view lays out itself: its text layout grows with the page's
// size, far faster with the number of table cells and with the square of a word's length, and
// it holds the window while it runs.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace solvarin {

// The largest page the view lays out, in bytes of the file, each table cell counted as
// kViewBytesPerCell bytes more: the two costs add up, so the limit is one.
inline constexpr std::uint64_t kMaxViewBytes = std::uint64_t{2} << 20;
// What one table cell ("<td" or "<th" tag) costs the layout, in bytes of text.
inline constexpr std::uint64_t kViewBytesPerCell = 256;
// The most table cells a page of nothing else may hold.
inline constexpr std::size_t kMaxViewCells = std::size_t{kMaxViewBytes / kViewBytesPerCell};
// The longest word (bytes of text between two breaks) a page the view lays out may hold.
inline constexpr std::size_t kMaxViewWord = 4000;

// What the view's layout time depends on, counted over a page's bytes.
struct PageFigures {
    // Opening "<td" and "<th" tags, in any case.
    std::size_t cells = 0;
    // The longest run of text bytes without white space or a tag of a block (p, br, td,
    // li, ...) between them; inline tags (b, a, span, ...) are not counted and break nothing.
    std::size_t longestWord = 0;
};

// Why a page is not laid out, with the figure that passed its limit.
struct ViewRefusal {
    // Bytes: the page alone is over kMaxViewBytes; Cells: its bytes and its cells together.
    enum class Reason { Bytes, Cells, Word };
    Reason reason = Reason::Bytes;
    // The page's size in bytes.
    std::uint64_t bytes = 0;
    // The page's figures; zero for Bytes (a page that large is not counted).
    PageFigures figures;
};

// A refusal when `page` is over kMaxViewBytes, alone or with its cells counted, or holds a
// word longer than kMaxViewWord; nothing when the view may lay it out.
std::optional<ViewRefusal> RefuseView(std::string_view page);

// The figures of `page`.
PageFigures CountPageFigures(std::string_view page);

} // namespace solvarin
