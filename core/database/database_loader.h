#pragma once
// Reading database files into the collection, with progress for the loading window.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/database/read_diagnostics.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/text/text.h"

namespace solvarin {

// One database file of a program folder.
struct DatabaseFile {
    std::filesystem::path path;
    std::string name; // as the tools print it: "db1.xml" .. "db4.xml", "moje/przepisy.xml"
    bool own = false; // the cook's own file
};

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
    // Where the findings of reading a file go (LoadProgramFolder only); null: none are looked for.
    std::function<ReadDiagnostics*(const DatabaseFile& file)> diagnostics;
};

// The four database files of a program folder, in reading order.
inline constexpr std::array<const char*, 4> kDatabaseFiles = {"db1.xml", "db2.xml", "db3g.xml",
                                                              "db4.xml"};

// The files a program folder's collection is read from, in reading order: the four delivered
// files, then the cook's own file when it exists.
std::vector<DatabaseFile> DatabaseFiles(const ProgramFolder& folder);

// How a cook's file read: what makes it damaged for the next save.
struct CooksFileState {
    bool whole = false;          // DatabaseReader::EndedWhole
    bool skippedRecipe = false;  // DatabaseReader::SkippedRecipeElement
    LackingCharacters lacking;   // DatabaseReader::Lacking
    std::string foreignEncoding; // DatabaseReader::ForeignEncoding
    // Whether a save over the file would lose something the file holds.
    bool Damaged() const {
        return !whole || skippedRecipe || !lacking.empty() || !foreignEncoding.empty();
    }
};

// Reads one database file, appending to `kolekcja`; returns the counter (recipes completed
// plus unit entries met). A missing or unreadable file reads as empty; a file that cannot be
// read within memory goes to `observer.failed`; nothing is thrown.
// `cooks` (may be null) marks a cook's file: it is read by its declared encoding
// (DatabaseReader::ReadByDeclaredEncoding) and `cooks` is told how it read.
int32_t LoadDatabase(const std::filesystem::path& file, TKolekcja& kolekcja,
                     const LoadObserver& observer = {}, ReadDiagnostics* diagnostics = nullptr,
                     CooksFileState* cooks = nullptr);

// Reads every file of DatabaseFiles(folder) in order, file by file through the observer, and
// marks where the own part of the collection begins; one counter per file read (four, or five
// with the own file). An own file a save would lose something of (it does not end whole, an
// element that would have been a recipe was skipped, it holds characters the code page lacks,
// or it declares an encoding the reader does not know) is marked damaged (TWlasne::uszkodzony) and
// said to `observer.failed`.
std::vector<int32_t> LoadProgramFolder(const ProgramFolder& folder, TKolekcja& kolekcja,
                                       const LoadObserver& observer = {});

// The same for the program folder `katalog`.
std::vector<int32_t> LoadProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja,
                                       const LoadObserver& observer = {});

} // namespace solvarin
