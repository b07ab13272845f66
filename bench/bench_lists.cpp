// The category list and the fill of its largest category over 200,000 recipes.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/search/category_list.h"
#include "core/search/search.h"
#include "gen_collection.h"

namespace solvarin {
namespace {

// BenchCollection ignores this count when SOLVARIN_BENCH_DIR names a program folder, and the
// figures then describe that folder's recipes.
constexpr std::size_t kRecipes = 200000;

// Built on the first call and kept for the whole run. It is const because every benchmark here
// reads the same collection, so none may alter what the next one measures.
const TKolekcja& Collection() {
    static const TKolekcja k = bench::BenchCollection(kRecipes);
    return k;
}

// The caption whose fill lists the most recipes.
const std::string& LargestCategory() {
    static const std::string caption = [] {
        std::string best;
        std::size_t most = 0;
        for (const CategoryEntry& e : BuildCategoryList(Collection())) {
            // An entry with another picture counts as 0 recipes, so it can never be chosen. The
            // strict comparison below keeps the earliest entry among equals, and the caption stays
            // empty if no category lists a recipe.
            const std::size_t n =
                e.picture == 0 ? FillRecipeList(Collection(), 0, e.caption).size() : 0;
            if (n > most)
                most = n, best = e.caption;
        }
        return best;
    }();
    return caption;
}

void BM_BuildCategoryList(benchmark::State& state) {
    Collection(); // generated before the clock starts
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCategoryList(Collection()));
}

void BM_FillLargestCategory(benchmark::State& state) {
    // Fetched before the loop because the first call generates the collection and fills every
    // category once to compare them.
    const std::string& caption = LargestCategory();
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = FillRecipeList(Collection(), 0, caption).size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = static_cast<double>(listed);
}

// What the window does once after loading: the list, then the start-up category's recipes.
void BM_BuildListAndFillLargest(benchmark::State& state) {
    const std::string& caption = LargestCategory();
    for (auto _ : state) {
        auto list = BuildCategoryList(Collection());
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(FillRecipeList(Collection(), 0, caption));
    }
}

void BM_FillSearchResults(benchmark::State& state) {
    // No search runs in this program, so this fill sees the recipes as BenchCollection left them.
    for (auto _ : state)
        benchmark::DoNotOptimize(FillRecipeList(Collection(), 1, ""));
}

void BM_BuildSearchLists(benchmark::State& state) {
    // Gathered once outside the timed loop, so only BuildSearchLists itself is measured.
    std::vector<std::string> captions;
    for (const CategoryEntry& e : BuildCategoryList(Collection())) {
        if (e.picture == 0)
            captions.push_back(e.caption);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSearchLists(Collection(), captions));
}

BENCHMARK(BM_BuildCategoryList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLargestCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildListAndFillLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSearchResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSearchLists)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace solvarin

BENCHMARK_MAIN();
