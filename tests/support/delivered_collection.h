#pragma once
// The delivered collection of the source tree, read once per test binary.

#include "database/database_loader.h"
#include "model/collection.h"

namespace solvarin::test {

// The four delivered files (and no own file) read with the program's reader.
inline TKolekcja& DeliveredCollection() {
    static TKolekcja kolekcja;
    static const bool loaded = (LoadProgramFolder(SOLVARIN_SOURCE_DIR, kolekcja), true);
    (void)loaded;
    return kolekcja;
}

} // namespace solvarin::test
