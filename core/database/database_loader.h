#pragma once
// Reading database files into the collection, with progress for the loading window.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "model/collection.h"

namespace solvarin {

// What the loading window is told while one file is read. Every member may be empty.
struct LoadObserver {
    std::function<void(const std::filesystem::path& file)> begin; // before the file is read
    // The counter so far; called once right after the file is opened, then at most about every
    // 16 ms, so a window can repaint without slowing the scan.
    std::function<void(int32_t counter)> progress;
    std::function<void(int32_t counter)> end; // the file's final counter
    // The file could not be read whole within memory (before `end`); a complete Polish
    // sentence naming the file. What was read before stays in the collection.
    std::function<void(const std::string& message)> failed;
};

// The four database files of a program folder, in reading order.
inline constexpr std::array<const char*, 4> kDatabaseFiles = {"db1.xml", "db2.xml", "db3g.xml",
                                                              "db4.xml"};

// Reads one database file, appending to `kolekcja`; returns the counter (recipes completed
// plus unit entries met). A missing or unreadable file reads as empty; a file that cannot be
// read within memory goes to `observer.failed`; nothing is thrown.
int32_t LoadDatabase(const std::filesystem::path& file, TKolekcja& kolekcja,
                     const LoadObserver& observer = {});

// Reads katalog/data/db1.xml, db2.xml, db3g.xml, db4.xml in that order; the four counters.
std::array<int32_t, 4> LoadProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja,
                                         const LoadObserver& observer = {});

} // namespace solvarin
