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

// Where the recipes of a shared book folder begin: from position `przepisy` on, after the own
// part, and the dictionary entries they brought from `jednostki` and `skladniki` on. kNone: no
// book is joined. The own part's changes set the book part aside and put it back after.
struct TKsiazka {
    std::size_t przepisy = TWlasne::kNone;
    std::size_t jednostki = TWlasne::kNone;
    std::size_t skladniki = TWlasne::kNone;
};

// Recipes are contiguous so that walks over all of them (the search marking its hits, the
// lists) stream through memory. Appending or removing may move the records, so nothing keeps
// a pointer or reference to a recipe across a change of the collection: lists hold positions.
// Invariant: the own recipes follow the delivered ones (the own file is read last and every
// save appends, replaces or removes within the own part); a joined book's recipes and words
// are the tail after them.
struct TKolekcja {
    std::vector<TPrzepis> przepisy;
    Dictionary<TSlwJednostka> slwJednostki;
    Dictionary<TSlwSkladnik> slwSkladniki;
    TWlasne wlasne;
    TKsiazka ksiazka;

    // The position of the first book recipe (the size when no book is joined).
    std::size_t FirstBookRecipe() const { return std::min(ksiazka.przepisy, przepisy.size()); }
    // The position of the first own recipe (FirstBookRecipe when there is none).
    std::size_t FirstOwnRecipe() const { return std::min(wlasne.przepisy, FirstBookRecipe()); }
    // Whether the recipe at `pos` is one of the cook's own.
    bool IsOwnRecipe(std::size_t pos) const {
        return pos < FirstBookRecipe() && pos >= wlasne.przepisy;
    }
    // Whether the recipe at `pos` came from the joined book folder.
    bool IsBookRecipe(std::size_t pos) const {
        return pos < przepisy.size() && pos >= ksiazka.przepisy;
    }
};

// Growing the vector moves the records rather than copying every string of every recipe.
static_assert(std::is_nothrow_move_constructible_v<TPrzepis>);

} // namespace solvarin
