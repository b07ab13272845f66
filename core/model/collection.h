#pragma once
// The collection the main window owns: recipes and the two dictionaries.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/model/dictionary.h"
#include "core/model/model.h"
#include "core/text/write_lock.h"

namespace solvarin {

// Where the cook's own part of the collection begins: the recipes from position `przepisy` on,
// and the dictionary entries from `jednostki` and `skladniki` on, came from the own file or were
// saved since. kNone: the own file was never looked for, so nothing is the cook's.
struct TWlasne {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t przepisy = kNone;
    std::size_t jednostki = kNone;
    std::size_t skladniki = kNone;
    // The own file did not read to its end (damaged): before anything is saved over it, its
    // bytes are kept aside (ProgramFolder::OwnRecipesDamaged), so no recipe in it is lost.
    bool uszkodzony = false;
    // The own file as it was when the own part was last read or saved: a save that finds
    // another version there reads it again first (WriteLock).
    FileStamp wersja;
};

// Recipes are contiguous so that walks over all of them (the search marking its hits, the
// lists) stream through memory. Appending or removing may move the records, so nothing keeps
// a pointer or reference to a recipe across a change of the collection: lists hold positions.
// Invariant: the own recipes are the tail of `przepisy` (the own file is read last and every
// save appends, replaces or removes within that tail).
struct TKolekcja {
    std::vector<TPrzepis> przepisy;
    Dictionary<TSlwJednostka> slwJednostki;
    Dictionary<TSlwSkladnik> slwSkladniki;
    TWlasne wlasne;

    // The position of the first own recipe (the size when there is none).
    std::size_t FirstOwnRecipe() const { return std::min(wlasne.przepisy, przepisy.size()); }
    // Whether the recipe at `pos` is one of the cook's own.
    bool IsOwnRecipe(std::size_t pos) const {
        return pos < przepisy.size() && pos >= wlasne.przepisy;
    }
};

// Growing the vector moves the records rather than copying every string of every recipe.
static_assert(std::is_nothrow_move_constructible_v<TPrzepis>);

} // namespace solvarin
