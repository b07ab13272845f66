#include "folder_load.h"

#include <cstdio>
#include <string>

#include "core/database/database_loader.h"

namespace solvarin::tool {

namespace {

// A list of plain pointers has nothing to destroy at exit.
struct KeptNode {
    TKolekcja kolekcja;
    KeptNode* next = nullptr;
};
KeptNode* kept = nullptr;

} // namespace

TKolekcja& KeptCollection() {
    kept = new KeptNode{TKolekcja(), kept};
    return kept->kolekcja;
}

std::vector<int32_t> LoadFolder(const std::filesystem::path& dir, TKolekcja& kolekcja,
                                bool& whole) {
    whole = true;
    LoadObserver observer;
    observer.failed = [&whole](const std::string& message) {
        whole = false;
        std::fprintf(stderr, "solvarin-db: %s\n", message.c_str());
    };
    return LoadProgramFolder(dir, kolekcja, observer);
}

} // namespace solvarin::tool
