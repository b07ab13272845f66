#pragma once
// Collections kept to the end of the process instead of being taken apart at exit.

#include <cstddef>

#include "core/model/collection.h"

namespace solvarin {

// A new, empty collection that lives until the process ends and is never freed: an exit spends
// no time taking apart a model of a million blocks. It stays reachable from a static list, so a
// leak checker counts it as in use.
TKolekcja& KeptCollection();

// Moves everything `kolekcja` holds into a KeptCollection and leaves `kolekcja` empty; for an
// owner that is going away once its files are written.
void KeepUntilExit(TKolekcja& kolekcja);

// How many recipes the kept collections hold together.
std::size_t KeptRecipeCount();

} // namespace solvarin
