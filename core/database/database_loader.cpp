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
    const int32_t counter = reader.ReadFile(file, observer.progress);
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
