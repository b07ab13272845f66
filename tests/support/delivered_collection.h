#pragma once
// The delivered collection of the source tree, and its dictionaries, read once per test binary.

#include <filesystem>

#include "core/database/database_loader.h"
#include "core/model/collection.h"

namespace solvarin::test {

// The four delivered files (and no own file) read with the program's reader.
inline TKolekcja& DeliveredCollection() {
    static TKolekcja kolekcja;
    static const bool loaded = (LoadProgramFolder(SOLVARIN_SOURCE_DIR, kolekcja), true);
    (void)loaded;
    return kolekcja;
}

// The delivered data/db1.xml alone, read once: the dictionaries an outside recipe is read
// against.
inline const TKolekcja& DeliveredDictionaries() {
    static const TKolekcja dicts = [] {
        TKolekcja k;
        LoadDatabase(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "db1.xml", k);
        return k;
    }();
    return dicts;
}

} // namespace solvarin::test
