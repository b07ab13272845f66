/*
 * Adds each new collection at the front of one static list of heap nodes that are never deleted,
 * so a reference handed out earlier stays valid while later ones are added. The list's mutex
 * guards the links.
 */
#include "core/model/kept_collection.h"

#include <mutex>
#include <utility>

namespace solvarin {

namespace {

// A list of plain pointers has nothing to destroy at exit.
struct KeptNode {
    TKolekcja kolekcja;
    KeptNode* next = nullptr;
};

struct KeptList {
    std::mutex mutex;
    KeptNode* first = nullptr;
};

KeptList& TheList() {
    static KeptList* list = new KeptList;
    return *list;
}

} // namespace

TKolekcja& KeptCollection() {
    KeptList& list = TheList();
    std::lock_guard lock(list.mutex);
    list.first = new KeptNode{TKolekcja(), list.first};
    return list.first->kolekcja;
}

void KeepUntilExit(TKolekcja& kolekcja) {
    // The assignment evaluates its right side first, so `kolekcja` is already emptied when the new
    // node is made.
    KeptCollection() = std::exchange(kolekcja, TKolekcja{});
}

std::size_t KeptRecipeCount() {
    KeptList& list = TheList();
    std::lock_guard lock(list.mutex);
    std::size_t count = 0;
    for (const KeptNode* n = list.first; n; n = n->next)
        count += n->kolekcja.przepisy.size();
    return count;
}

} // namespace solvarin
