// Import from outside and export: a page's ingredient line with a very long number, a database
// file of many recipes added to the own file, and many recipes exported.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/own_recipes.h"
#include "core/exchange/ingredient_line.h"
#include "core/model/program_folder.h"
#include "gen_collection.h"

namespace solvarin {
namespace {

// One line of `state.range(0)` digits before its unit and name, as a hostile page may hold.
void BM_ReadLineWithLongNumber(benchmark::State& state) {
    const TKolekcja dicts;
    const IngredientLineReader reader(dicts);
    const std::string line = std::string(static_cast<std::size_t>(state.range(0)), '1') + " g m";
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Read(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_ReadLineWithLongNumber)->Arg(300000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// `state.range(0)` generated recipes imported into an empty program folder: the title checks
// and the one save of the own file.
void BM_ImportRecipes(benchmark::State& state) {
    TKolekcja imported = bench::BenchCollection(static_cast<std::size_t>(state.range(0)));
    // The generator repeats titles; an import takes each title once.
    for (std::size_t i = 0; i < imported.przepisy.size(); ++i)
        imported.przepisy[i].tytul += " " + std::to_string(i);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "solvarin_bench_import";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);
        TKolekcja k;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImportOwnRecipes(k, ProgramFolder(root), imported));
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ImportRecipes)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every recipe of `state.range(0)` generated ones exported with the dictionary entries their
// lines name, as "every own recipe" does for a large own file.
void BM_ExportRecipes(benchmark::State& state) {
    TKolekcja k = bench::BenchCollection(static_cast<std::size_t>(state.range(0)));
    // A word of its own in every recipe, as in a large own file built from many imports.
    for (std::size_t i = 0; i < k.przepisy.size(); ++i) {
        const std::string word = "slowo " + std::to_string(i);
        k.slwSkladniki.Add({word, word, word, word, word});
        TSkladnik line;
        line.nazwa = word;
        k.przepisy[i].skladniki.push_back(line);
    }
    std::vector<std::size_t> all(k.przepisy.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportContent(k, all));
}
BENCHMARK(BM_ExportRecipes)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace solvarin

BENCHMARK_MAIN();
