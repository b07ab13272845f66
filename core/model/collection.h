#pragma once
// The collection the main window owns: recipes and the two dictionaries.

#include <deque>

#include "model/dictionary.h"
#include "model/model.h"

namespace solvarin {

// Recipes live in a deque so that references to them stay valid while files are appended.
struct TKolekcja {
    std::deque<TPrzepis> przepisy;
    Dictionary<TSlwJednostka> slwJednostki;
    Dictionary<TSlwSkladnik> slwSkladniki;
};

} // namespace solvarin
