// A failure the core does not own (here: memory running out) reaches the caller; the core
// turns only its own errors into fallbacks. The binary replaces the global allocator so that a
// test can make allocations of a given size fail.

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "core/model/collection.h"
#include "core/render/saved_page.h"
#include "core/search/genitive.h"
#include "tests/support/temp_folder.h"

namespace {

// 0: every allocation succeeds; otherwise allocations of at least this many bytes fail.
std::atomic<std::size_t> failFrom{0};

void* Allocate(std::size_t size) {
    const std::size_t from = failFrom.load();
    if (from != 0 && size >= from)
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

// g++ sees free() meet memory from operator new; here both sides are this file's malloc/free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace solvarin {
namespace {

// While alive, allocations of at least `bytes` fail.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t bytes) { failFrom = bytes; }
    ~FailingAllocations() { failFrom = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

// A quantity whose written text is longer than a short string holds, so writing it allocates.
TIlosc LongWrittenQuantity() {
    return TIlosc{3 * 12345678912345 + 1, 3};
}

TEST(ForeignFailure, GenitiveLetsMemoryExhaustionThrough) {
    TKolekcja k;
    k.slwSkladniki.Add({"jajko", {}, {}, "jajek", "jajka"});
    ASSERT_EQ(IngredientGenitive(LongWrittenQuantity(), "jajko", k), "jajek");
    bool threw = false;
    std::string result;
    {
        FailingAllocations fail(1);
        try {
            result = IngredientGenitive(LongWrittenQuantity(), "jajko", k);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
    }
    EXPECT_TRUE(threw) << "swallowed into \"" << result << "\"";
}

TEST(ForeignFailure, StyleSheetReadLetsMemoryExhaustionThrough) {
    test::TempFolder dir;
    const std::string sheet(1 << 20, 'x');
    dir.WriteData("style.css", sheet);
    const std::vector<std::filesystem::path> folders{dir.root() / "data"};
    const std::string page = "<link rel=\"stylesheet\" href=\"style.css\">";
    ASSERT_NE(InlineStyleSheets(page, folders), page);
    bool threw = false;
    std::string result;
    {
        // Only the sheet's text is this large: the page's own pieces still get their memory.
        FailingAllocations fail(sheet.size() / 2);
        try {
            result = InlineStyleSheets(page, folders);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
    }
    EXPECT_TRUE(threw) << "swallowed into a page of " << result.size() << " bytes";
}

} // namespace
} // namespace solvarin
