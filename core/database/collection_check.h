#pragma once
// The maintainers' check of a program folder's collection: what the program would read
// differently from what the files' authors meant.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// One finding; texts are Windows-1250 bytes. `recipe` is empty for findings outside a recipe.
struct CheckFinding {
    std::string file;   // "db1.xml" .. "db4.xml", "moje/przepisy.xml"
    std::string recipe; // the recipe's title, a long one cut to its first 160 bytes and "..."
    std::string what;   // what is wrong, e.g. ilosc "2 szt" of "mąka" does not parse (4 faults)
};

struct CheckReport {
    std::array<int32_t, 4> counters{};  // the loading counter of each file, in reading order
    std::optional<int32_t> ownCounter;  // the own file's, when it exists
    std::vector<CheckFinding> findings; // reading findings in document order, then recipe ones
};

// Reads katalog/data/db1.xml..db4.xml, then the own file when it exists, into `kolekcja` exactly as
// the program does, and reports: quantities and portions that do not parse, invalid
// czas/data/kalorie, elements skipped by path or form, recipes left open at a file's end, duplicate
// and incomplete dictionary entries; then, over the whole collection, recipes without a category
// and units or ingredient names that a page would look up (non-zero quantity) but the dictionaries
// lack, stated times shorter than the description's longest required wait (LongestRequiredWait),
// remarks and alternatives that do not read right beside their lines (RemarkCheck); last,
// recipes that repeat an earlier one (FindDuplicateRecipes), on the later one. A path longer than
// 160 bytes is quoted by its end only, as ".../a/b"; a title longer than 160 bytes by its first 160
// bytes and "...".
CheckReport CheckProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja);

} // namespace solvarin
