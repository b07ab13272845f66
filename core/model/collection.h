#pragma once
// The collection the main window owns: recipes and the two dictionaries.

#include <type_traits>
#include <vector>

#include "model/dictionary.h"
#include "model/model.h"

namespace solvarin {

// Recipes are contiguous so that walks over all of them (the search marking its hits, the
// lists) stream through memory. Appending may move the records: the reader only appends
// (push_back at a recipe's end tag), and the windows take pointers to recipes only after all
// four files are read; nothing may keep a pointer or reference across a load.
struct TKolekcja {
    std::vector<TPrzepis> przepisy;
    Dictionary<TSlwJednostka> slwJednostki;
    Dictionary<TSlwSkladnik> slwSkladniki;
};

// Growing the vector moves the records rather than copying every string of every recipe.
static_assert(std::is_nothrow_move_constructible_v<TPrzepis>);

} // namespace solvarin
