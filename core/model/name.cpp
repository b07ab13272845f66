#include "core/model/name.h"

#include <functional>
#include <mutex>
#include <vector>

#include "core/text/errors.h"

namespace solvarin {

namespace {

struct Slot {
    uint32_t id = 0; // 0: free
    uint32_t hash = 0;
};

uint32_t HashOf(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    return static_cast<uint32_t>(h ^ (h >> 32));
}

} // namespace

const std::string NameTable::kEmpty;
const std::string* NameTable::chunks_[NameTable::kMaxChunks];

// The writing side of the table, under one lock; readers go through the chunk list without it.
// Never destroyed: the names stay readable to the process's end, and leaving them costs nothing.
struct NameTableStore {
    std::mutex mutex;
    uint32_t count = 0;      // names held; the next number is count + 1
    std::vector<Slot> slots; // open addressing, a power of two in size, at most half full

    static NameTableStore& The() {
        static NameTableStore* store = new NameTableStore;
        return *store;
    }

    void Grow() {
        std::vector<Slot> bigger(slots.empty() ? 1024 : slots.size() * 2);
        const std::size_t mask = bigger.size() - 1;
        for (const Slot& s : slots) {
            if (s.id == 0)
                continue;
            std::size_t at = s.hash & mask;
            while (bigger[at].id != 0)
                at = (at + 1) & mask;
            bigger[at] = s;
        }
        slots.swap(bigger);
    }

    uint32_t Add(std::string_view text) {
        const uint32_t id = count + 1;
        if (id == 0)
            throw Error("Kolekcja zawiera za du\u017Co r\u00F3\u017Cnych nazw.");
        std::atomic_ref place(NameTable::chunks_[id >> NameTable::kChunkBits]);
        // Made whole before it is published, so a reader never sees a half-made chunk.
        std::string* chunk = const_cast<std::string*>(place.load(std::memory_order_relaxed));
        if (!chunk) {
            chunk = new std::string[NameTable::kChunkMask + 1];
            place.store(chunk, std::memory_order_release);
        }
        chunk[id & NameTable::kChunkMask].assign(text);
        count = id;
        return id;
    }

    uint32_t Intern(std::string_view text) {
        const uint32_t hash = HashOf(text);
        std::lock_guard lock(mutex);
        if (2 * (std::size_t{count} + 1) > slots.size())
            Grow();
        const std::size_t mask = slots.size() - 1;
        std::size_t at = hash & mask;
        for (;; at = (at + 1) & mask) {
            const Slot& s = slots[at];
            if (s.id == 0)
                break;
            if (s.hash == hash && NameTable::Text(s.id) == text)
                return s.id;
        }
        const uint32_t id = Add(text);
        slots[at] = {id, hash};
        return id;
    }
};

uint32_t NameTable::Intern(std::string_view text) {
    return text.empty() ? 0 : NameTableStore::The().Intern(text);
}

std::size_t NameTable::Count() {
    NameTableStore& t = NameTableStore::The();
    std::lock_guard lock(t.mutex);
    return t.count;
}

} // namespace solvarin
