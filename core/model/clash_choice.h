#pragma once
// What the cook chose when a recipe arrived that the cook already has (an import of a file or
// a page, or two versions of one recipe in a book folder).

namespace solvarin {

enum class ClashChoice {
    KeepMine, // the recipe the cook has stays; the arriving one is not taken
    TakeNew,  // the arriving one replaces it under its title
    KeepBoth, // both stay; the arriving one under a free title ("Tytuł (2)")
    Skip,     // nothing decided now; nothing changes
};

} // namespace solvarin
