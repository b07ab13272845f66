#include "core/database/database_loader.h"

#include <system_error>

#include "core/database/database_reader.h"

namespace solvarin {

namespace {

// The cook's own file holds recipes that exist nowhere else: when it did not read whole, what
// was read is kept, and the first save keeps the file's bytes aside before writing over it.
void MarkOwnFileDamaged(const ProgramFolder& folder, TKolekcja& kolekcja,
                        const LoadObserver& observer) {
    kolekcja.wlasne.uszkodzony = true;
    if (observer.failed)
        observer.failed(
            "Plik Twoich przepis\u00F3w " + folder.OwnRecipesFile().string() +
            " jest uszkodzony; odczytano z niego tylko to, co si\u0119 da\u0142o. "
            "Przed pierwsz\u0105 zmian\u0105 program zachowa go w ca\u0142o\u015Bci jako " +
            folder.OwnRecipesDamaged().filename().string() + ".");
}

} // namespace

std::vector<DatabaseFile> DatabaseFiles(const ProgramFolder& folder) {
    std::vector<DatabaseFile> files;
    for (const char* name : kDatabaseFiles)
        files.push_back({folder.Data(name), name, false});
    std::error_code error;
    const std::filesystem::path own = folder.OwnRecipesFile();
    if (std::filesystem::exists(own, error))
        files.push_back({own, "moje/przepisy.xml", true});
    return files;
}

int32_t LoadDatabase(const std::filesystem::path& file, TKolekcja& kolekcja,
                     const LoadObserver& observer, ReadDiagnostics* diagnostics, bool* whole) {
    if (observer.begin)
        observer.begin(file);
    if (observer.progress)
        observer.progress(0);
    DatabaseReader reader(kolekcja, diagnostics);
    int32_t counter = 0;
    const auto fail = [&](const std::string& why) {
        if (observer.failed)
            observer.failed("Nie mo\u017Cna odczyta\u0107 ca\u0142ego pliku " + file.string() +
                            ". " + why);
    };
    if (whole)
        *whole = false;
    try {
        counter = reader.ReadFile(file, observer.progress);
        if (whole)
            *whole = reader.EndedWhole();
    } catch (const DocumentTooLargeError& e) {
        counter = e.counter();
        fail(e.what());
    } catch (const std::bad_alloc&) {
        // The recipes read so far stay; the one being built is dropped with the reader.
        fail("Za ma\u0142o pami\u0119ci.");
    }
    if (observer.end)
        observer.end(counter);
    return counter;
}

std::vector<int32_t> LoadProgramFolder(const ProgramFolder& folder, TKolekcja& kolekcja,
                                       const LoadObserver& observer) {
    std::vector<int32_t> counters;
    for (const DatabaseFile& file : DatabaseFiles(folder)) {
        ReadDiagnostics* diagnostics = observer.diagnostics ? observer.diagnostics(file) : nullptr;
        if (file.own)
            // Stamped before the read: a change made while it is read shows at the next save.
            kolekcja.wlasne = {kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
                               kolekcja.slwSkladniki.size(), false, StampOf(file.path)};
        bool whole = true;
        counters.push_back(
            LoadDatabase(file.path, kolekcja, observer, diagnostics, file.own ? &whole : nullptr));
        if (file.own && !whole)
            MarkOwnFileDamaged(folder, kolekcja, observer);
    }
    // Without an own file the own part starts empty at the end, where the first save puts it.
    if (counters.size() == kDatabaseFiles.size())
        kolekcja.wlasne = {kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
                           kolekcja.slwSkladniki.size(), false, FileStamp{}};
    return counters;
}

std::vector<int32_t> LoadProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja,
                                       const LoadObserver& observer) {
    return LoadProgramFolder(ProgramFolder(katalog), kolekcja, observer);
}

} // namespace solvarin
