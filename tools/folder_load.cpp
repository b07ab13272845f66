/*
 * Loads a folder into the caller's collection and turns each problem met on the way into a line on
 * stderr and a cleared flag, so a command can work with what was read and still know it is
 * incomplete.
 */
#include "folder_load.h"

#include <cstdio>
#include <string>

#include "core/database/database_loader.h"
#ifdef SOLVARIN_WEB
#include "jsonld/book_store.h"
#endif

namespace solvarin::tool {

std::vector<std::filesystem::path>& BookDirs() {
    static std::vector<std::filesystem::path> dirs;
    return dirs;
}

std::vector<int32_t> LoadFolder(const std::filesystem::path& dir, TKolekcja& kolekcja,
                                bool& whole) {
    whole = true;
    LoadObserver observer;
    observer.failed = [&whole](const std::string& message) {
        whole = false;
        std::fprintf(stderr, "solvarin-db: %s\n", message.c_str());
    };
    std::vector<int32_t> counters = LoadProgramFolder(dir, kolekcja, observer);
#ifdef SOLVARIN_WEB
    // Joined after the folder's own recipes; the returned counters stay those of the folder alone.
    for (const std::filesystem::path& book : BookDirs())
        for (const UnreadableBookRecipe& u : LoadBook(BookFolder(book), kolekcja).unreadable) {
            whole = false;
            std::fprintf(stderr, "solvarin-db: %s: %s\n", u.dir.string().c_str(), u.reason.c_str());
        }
#endif
    return counters;
}

} // namespace solvarin::tool
