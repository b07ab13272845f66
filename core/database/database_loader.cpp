#include "database/database_loader.h"

#include "database/database_reader.h"

namespace solvarin {

int32_t LoadDatabase(const std::filesystem::path& file, TKolekcja& kolekcja,
                     const LoadObserver& observer) {
    if (observer.begin)
        observer.begin(file);
    if (observer.progress)
        observer.progress(0);
    DatabaseReader reader(kolekcja);
    int32_t counter = 0;
    const auto fail = [&](const std::string& why) {
        if (observer.failed)
            observer.failed("Nie mo\u017Cna odczyta\u0107 ca\u0142ego pliku " + file.string() +
                            ". " + why);
    };
    try {
        counter = reader.ReadFile(file, observer.progress);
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

std::array<int32_t, 4> LoadProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja,
                                         const LoadObserver& observer) {
    std::array<int32_t, 4> counters{};
    for (size_t i = 0; i < kDatabaseFiles.size(); ++i)
        counters[i] = LoadDatabase(katalog / "data" / kDatabaseFiles[i], kolekcja, observer);
    return counters;
}

} // namespace solvarin
