// A preloaded counter of the heap allocations a whole process makes (malloc, calloc and
// realloc, which operator new and every library call into), written at its normal end to the
// file named by SOLVARIN_ALLOC_COUNT. The blocks come from the C library's own allocator, so
// its free takes them back unchanged.

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<unsigned long long> allocations{0};

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

// Runs after the program's own exit handlers; nothing here allocates before the count is taken.
__attribute__((destructor)) void WriteCount() {
    const unsigned long long count = allocations.load();
    const char* path = std::getenv("SOLVARIN_ALLOC_COUNT");
    if (path == nullptr)
        return;
    if (std::FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%llu\n", count);
        std::fclose(f);
    }
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    Count();
    return __libc_realloc(block, size);
}
}
