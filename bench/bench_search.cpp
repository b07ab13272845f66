// The search run over 200,000 recipes: name, all-ingredients and combined criteria, and an
// allergen left out judged by the delivered nutrition table.

#include <benchmark/benchmark.h>

#include "core/model/program_folder.h"
#include "core/nutrition/nutrition_table.h"
#include "core/search/search.h"
#include "core/text/text.h"
#include "gen_collection.h"

namespace solvarin {
namespace {

constexpr std::size_t kRecipes = 200000;

// Non-const, unlike an index or table, because the searches pass it to RunSearch as a modifiable
// collection. All benchmarks share this one object, so it stays in whatever state the previous
// search left.
TKolekcja& Collection() {
    static TKolekcja k = bench::BenchCollection(kRecipes);
    return k;
}

// Built once, as the window does after loading.
const SearchIndex& Index() {
    // Constructing the index calls Collection() first, so the collection is complete before the
    // index and, being a static too, is destroyed after it.
    static const SearchIndex index(Collection());
    return index;
}

// Both the collection and the index are obtained before the loop, which keeps generating and
// indexing out of the figure. The hit count reported is that of the last iteration.
void Run(benchmark::State& state, const SearchCriteria& criteria) {
    TKolekcja& k = Collection();
    const SearchIndex& index = Index();
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = RunSearch(k, criteria, index);
        benchmark::DoNotOptimize(hits);
    }
    // Taken from the collection and not from kRecipes, since a folder named by SOLVARIN_BENCH_DIR
    // may hold another number.
    state.counters["recipes"] = static_cast<double>(k.przepisy.size());
    state.counters["hits"] = static_cast<double>(hits);
}

const NutritionTable& Table() {
    // Static because the criteria keep only a pointer to the table, which must stay valid for the
    // whole search.
    static const NutritionTable table =
        LoadNutritionTable(ProgramFolder(SOLVARIN_SOURCE_DIR).NutritionTable());
    return table;
}

// Every recipe's lines looked up in the table: the costliest criterion, alone.
void BM_SearchWithoutGluten(benchmark::State& state) {
    SearchCriteria c;
    c.food.Avoid(Allergen::Gluten);
    c.nutritionTable = &Table();
    Run(state, c);
}

// Narrowed first by the cheap passes, as a cook's search usually is.
void BM_SearchVeganWithAnIngredient(benchmark::State& state) {
    SearchCriteria c;
    // A generated recipe may have no lines, its ingredients standing in the description instead,
    // so a common ingredient name takes over in that case. The collection itself must hold at
    // least one recipe.
    c.ingredients = {Collection().przepisy[0].skladniki.empty()
                         ? std::string("cebula")
                         : Collection().przepisy[0].skladniki[0].nazwa.str()};
    c.food.Require(Diet::Vegan);
    c.nutritionTable = &Table();
    Run(state, c);
}

void BM_SearchNothingGiven(benchmark::State& state) {
    Run(state, {});
}

void BM_SearchName(benchmark::State& state) {
    SearchCriteria c;
    c.name = "zupa";
    Run(state, c);
}

void BM_SearchAllIngredients(benchmark::State& state) {
    SearchCriteria c;
    // The collection's text is Windows-1250, so a word with Polish letters is converted first;
    // plain ASCII words have the same bytes in both encodings.
    c.ingredients = {Utf8ToCp1250("mąka pszenna"), "jajko", "mleko", "", "cukier"};
    c.allIngredients = true;
    Run(state, c);
}

void BM_SearchAnyIngredient(benchmark::State& state) {
    SearchCriteria c;
    c.ingredients = {"", "", "", "cebula", ""};
    Run(state, c);
}

void BM_SearchCombined(benchmark::State& state) {
    SearchCriteria c;
    c.name = "z";
    // The upper-case words here and in the cuisine differ from the generator's lower-case
    // spelling.
    c.ingredients = {"jajko", "MLEKO"};
    c.categories = {"zupy", Utf8ToCp1250("Dania mięsne"), "Wigilia"};
    c.cuisine = "POLSKA";
    c.timeBand = 2;
    c.calorieBand = 2;
    c.replacePrevious = false;
    Run(state, c);
}

// A one-off search without a kept index (what solvarin-db search does).
void BM_SearchNameBuildingTheIndex(benchmark::State& state) {
    TKolekcja& k = Collection();
    SearchCriteria c;
    c.name = "zupa";
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSearch(k, c));
}

void BM_BuildSearchIndex(benchmark::State& state) {
    const TKolekcja& k = Collection();
    // The index is a temporary, so each iteration pays for releasing it as well as for building
    // it.
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchIndex(k));
}

BENCHMARK(BM_SearchNothingGiven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAllIngredients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAnyIngredient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCombined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWithoutGluten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchVeganWithAnIngredient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNameBuildingTheIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace solvarin

BENCHMARK_MAIN();
