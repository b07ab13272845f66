// The whole load of a program folder beside the general-purpose parsers, on the same generated
// file of 5 MB and of 100 MB, in one run; a table of each peer as a ratio to our load closes
// the output. Peak memory is load_peak's (a fresh process per figure).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/database/database_loader.h"
#include "generated_folder.h"
#include "peer_parsers.h"

namespace solvarin {
namespace {

std::size_t Megabytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void Bytes(benchmark::State& state) {
    const auto size = std::filesystem::file_size(bench::BenchDatabase(Megabytes(state)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// Every reader starts each iteration as in a fresh process: what it built is released and the
// heap trimmed outside the timed part, so each pays for first touching its memory, and none
// pays for merging an earlier iteration's freed blocks (millions, for our collection).
void FreshHeap(benchmark::State& state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
}

// Scan, handlers, model and quantities of data/db1..db4.xml. The program never frees the
// collection while running, so freeing it is not timed either.
void BM_OurLoad(benchmark::State& state) {
    const std::filesystem::path dir = bench::BenchFolder(Megabytes(state));
    std::size_t recipes = 0;
    for (auto _ : state) {
        auto k = std::make_unique<TKolekcja>();
        LoadProgramFolder(dir, *k);
        recipes = k->przepisy.size();
        state.PauseTiming();
        k.reset();
        state.ResumeTiming();
        FreshHeap(state);
    }
    state.counters["recipes"] = static_cast<double>(recipes);
    Bytes(state);
}

template <class Parse> void Peer(benchmark::State& state, Parse parse) {
    const std::filesystem::path file = bench::BenchDatabase(Megabytes(state));
    for (auto _ : state) {
        if (!parse(file)) {
            state.SkipWithError("the parser failed on the file");
            break;
        }
        FreshHeap(state);
    }
    Bytes(state);
}

void BM_ExpatCountOnly(benchmark::State& state) {
    Peer(state, [](const auto& file) { return bench::ExpatCountOnly(file) != 0; });
}

void BM_PugixmlLoadAndWalk(benchmark::State& state) {
    Peer(state, [](const auto& file) { return bench::PugixmlLoadAndWalk(file) != 0; });
}

#ifdef SOLVARIN_BENCH_RAPIDXML
void BM_RapidxmlLoadAndWalk(benchmark::State& state) {
    Peer(state, [](const auto& file) { return bench::RapidxmlLoadAndWalk(file) != 0; });
}
#endif

void BM_ReadWhole(benchmark::State& state) {
    Peer(state, [](const auto& file) { return !bench::ReadWhole(file).empty(); });
}

// Sizes of the run, in MB.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OurLoad)->Apply(Sizes);
BENCHMARK(BM_ExpatCountOnly)->Apply(Sizes);
BENCHMARK(BM_PugixmlLoadAndWalk)->Apply(Sizes);
#ifdef SOLVARIN_BENCH_RAPIDXML
BENCHMARK(BM_RapidxmlLoadAndWalk)->Apply(Sizes);
#endif
BENCHMARK(BM_ReadWhole)->Apply(Sizes);

// The console output, then per size our throughput over each peer's (mean of the
// repetitions when there are any), computed from the runs just reported.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Aggregate && !mean)
                continue;
            const auto rate = run.counters.find("bytes_per_second");
            if (rate == run.counters.end() || run.error_occurred)
                continue;
            // With repetitions the mean is reported last and wins.
            mibPerSecond_[run.run_name.args][run.run_name.function_name] =
                rate->second.value / double(1 << 20);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-6s %-22s %10s %14s\n", "MB", "reader", "MiB/s", "ours / reader");
        for (const auto& [size, figures] : mibPerSecond_) {
            const auto ours = figures.find("BM_OurLoad");
            for (const auto& [name, mib] : figures) {
                const double ratio = ours == figures.end() ? 0 : ours->second / mib;
                std::printf("%-6s %-22s %10.1f %14.2f\n", size.c_str(), name.c_str() + 3, mib,
                            ratio);
            }
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> mibPerSecond_;
};

} // namespace
} // namespace solvarin

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    solvarin::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
