// Import from outside and export: a page's ingredient line with a very long number, a database
// file of many recipes added to the own file, and many recipes exported.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/exchange/html_page.h"
#include "core/exchange/ingredient_line.h"
#include "core/model/program_folder.h"
#include "core/text/cp1250_fold.h"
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

// The labelled ingredient lines of the tests, each read as import reads it, against the
// delivered dictionaries.
void BM_ReadLabelledLines(benchmark::State& state) {
    TKolekcja dicts;
    LoadDatabase(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "db1.xml", dicts);
    const IngredientLineReader reader(dicts);
    std::vector<std::string> lines;
    for (const char* name : {"tuning.tsv", "held_out.tsv", "more.tsv"}) {
        std::ifstream in(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "exchange" /
                         "lines" / name);
        std::string row;
        while (std::getline(in, row))
            if (!row.empty() && row.front() != '#')
                lines.push_back(FoldToCp1250(row.substr(0, row.find('\t'))).text);
    }
    for (auto _ : state)
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(reader.ReadAll(line));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_ReadLabelledLines)->Unit(benchmark::kMillisecond);

// A hostile line for the list and "+" splits: `state.range(0)` repetitions of "sól, + ".
void BM_ReadAllLongList(benchmark::State& state) {
    TKolekcja dicts;
    LoadDatabase(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "db1.xml", dicts);
    const IngredientLineReader reader(dicts);
    std::string line;
    for (int64_t i = 0; i < state.range(0); ++i)
        line += i % 2 == 0 ? "s\xF3l, pieprz i " : "+ 2 ";
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.ReadAll(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_ReadAllLongList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A page of `state.range(0)` list items under "Składniki", read with the HTML parser.
void BM_ReadHtmlPage(benchmark::State& state) {
    std::string page = "<html><body><h2>Sk\xC5\x82"
                       "adniki</h2><ul>";
    for (int64_t i = 0; i < state.range(0); ++i)
        page += "<li itemprop=\"recipeIngredient\">2 szklanki m\xC4\x85ki</li>";
    page += "</ul><h2>Przygotowanie</h2><p>Upiecz.</p></body></html>";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadHtmlPage(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReadHtmlPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
