// Rendering one typical recipe of the delivered collection: the page with its quantities
// rescaled from 4 to 6 portions, the shopping list page and the mail body; the nutrition
// block's part of a page: reading the delivered table and computing a portion.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/database/database_loader.h"
#include "core/nutrition/nutrition_label.h"
#include "core/nutrition/portion_nutrition.h"
#include "core/render/mail_text.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/render/shopping_list.h"
#include "core/text/text_file.h"

namespace solvarin {
namespace {

// The delivered program folder (the repository's data/ lives under it).
const ProgramFolder& Folder() {
    static const ProgramFolder folder(SOLVARIN_SOURCE_DIR);
    return folder;
}

const TKolekcja& Delivered() {
    static const TKolekcja k = [] {
        TKolekcja loaded;
        LoadProgramFolder(Folder().katalog(), loaded);
        return loaded;
    }();
    return k;
}

// A recipe written for 4 portions whose line count is nearest to 10, chosen for 6.
const TPrzepis& Typical() {
    static const TPrzepis recipe = [] {
        const TIlosc four = ParseIlosc("4");
        const TPrzepis* best = nullptr;
        auto distance = [](const TPrzepis& r) {
            const long n = static_cast<long>(r.skladniki.size());
            return n > 10 ? n - 10 : 10 - n;
        };
        for (const TPrzepis& r : Delivered().przepisy) {
            if (r.porcje == four && (best == nullptr || distance(r) < distance(*best)))
                best = &r;
        }
        if (best == nullptr) {
            std::fputs("no recipe for 4 portions in the delivered collection\n", stderr);
            std::exit(1);
        }
        TPrzepis chosen = *best;
        ApplyChosenPortions(chosen, 6);
        return chosen;
    }();
    return recipe;
}

void Describe(benchmark::State& state) {
    state.counters["lines"] = static_cast<double>(Typical().skladniki.size());
    state.counters["opis"] = static_cast<double>(Typical().opis.size());
}

void BM_RenderPageScaled(benchmark::State& state) {
    const std::string templ = ReadTextFile(Folder().PageTemplate());
    const TPrzepis& recipe = Typical();
    std::size_t bytes = 0;
    for (auto _ : state) {
        RenderedPage page = RenderRecipePage(templ, recipe, Delivered());
        bytes = page.text.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
    Describe(state);
}
BENCHMARK(BM_RenderPageScaled)->Unit(benchmark::kMicrosecond);

void BM_ShoppingListPage(benchmark::State& state) {
    const std::string templ = ReadTextFile(Folder().ShoppingTemplate());
    const TPrzepis& recipe = Typical();
    for (auto _ : state) {
        // The window computes the factor on every request, so it is inside the figure.
        std::string page = ShoppingListPage(templ, recipe, ScalingFactor(recipe), Delivered());
        benchmark::DoNotOptimize(page);
    }
    Describe(state);
}
BENCHMARK(BM_ShoppingListPage)->Unit(benchmark::kMicrosecond);

void BM_MailBody(benchmark::State& state) {
    const TPrzepis& recipe = Typical();
    for (auto _ : state) {
        MailText mail = ComposeMail(recipe, Delivered());
        benchmark::DoNotOptimize(mail);
    }
    Describe(state);
}
BENCHMARK(BM_MailBody)->Unit(benchmark::kMicrosecond);

void BM_NutritionTableRead(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        NutritionTable table = LoadNutritionTable(Folder().NutritionTable());
        rows = table.size();
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_NutritionTableRead)->Unit(benchmark::kMicrosecond);

void BM_PortionNutritionBlock(benchmark::State& state) {
    const NutritionTable table = LoadNutritionTable(Folder().NutritionTable());
    for (auto _ : state) {
        std::string block = NutritionBlock(ComputePortion(Typical(), table));
        benchmark::DoNotOptimize(block);
    }
    Describe(state);
}
BENCHMARK(BM_PortionNutritionBlock)->Unit(benchmark::kMicrosecond);

// The page as the window renders it: the delivered template with the table read for it.
void BM_RenderPageFromFolder(benchmark::State& state) {
    const std::string templ = ReadTextFile(Folder().PageTemplate());
    for (auto _ : state) {
        RenderedPage page = RenderFromFolder(Folder(), templ, Typical(), Delivered());
        benchmark::DoNotOptimize(page);
    }
    Describe(state);
}
BENCHMARK(BM_RenderPageFromFolder)->Unit(benchmark::kMicrosecond);

// The same page with the table the window read once at loading handed in.
void BM_RenderPageWithTheTableAtHand(benchmark::State& state) {
    const std::string templ = ReadTextFile(Folder().PageTemplate());
    const NutritionTable table = LoadNutritionTable(Folder().NutritionTable());
    PageOptions options;
    options.nutritionTable = &table;
    for (auto _ : state) {
        RenderedPage page = RenderFromFolder(Folder(), templ, Typical(), Delivered(), options);
        benchmark::DoNotOptimize(page);
    }
    Describe(state);
}
BENCHMARK(BM_RenderPageWithTheTableAtHand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace solvarin

BENCHMARK_MAIN();
