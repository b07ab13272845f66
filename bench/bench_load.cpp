// Loading a database file: our scanner alone, the reader building the collection (from memory
// and from a file), and two general-purpose parsers over the same bytes for scale.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/database/xml_scanner.h"
#include "gen_collection.h"

namespace solvarin {
namespace {

constexpr std::size_t kBytes = 20u << 20;

const std::string& Document() {
    static const std::string doc = [] {
        bench::GenOptions options;
        options.targetBytes = kBytes;
        return bench::GenerateDatabaseXml(options);
    }();
    return doc;
}

// The document written once to a temporary file, removed at exit.
const std::filesystem::path& DocumentFile() {
    struct File {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / "solvarin_bench_db1.xml";
        File() {
            std::ofstream(path, std::ios::binary)
                .write(Document().data(), static_cast<std::streamsize>(Document().size()));
        }
        ~File() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    };
    static const File file;
    return file.path;
}

class CountingHandler final : public XmlHandler {
public:
    std::size_t events = 0;
    void StartTag(std::string_view, const XmlAttributes&) override { ++events; }
    void EmptyTag(std::string_view, const XmlAttributes&) override { ++events; }
    void EndTag(std::string_view) override { ++events; }
    void Content(std::string_view) override { ++events; }
};

void Bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(Document().size()));
}

void BM_ScanOnly(benchmark::State& state) {
    XmlScanner scanner;
    for (auto _ : state) {
        CountingHandler h;
        scanner.Scan(Document(), h);
        benchmark::DoNotOptimize(h.events);
    }
    Bytes(state);
}
BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond);

// The collection is released outside the timed part: the program never frees it while running.
template <class Load> void Collection(benchmark::State& state, Load load) {
    for (auto _ : state) {
        auto k = std::make_unique<TKolekcja>();
        benchmark::DoNotOptimize(load(*k));
        state.PauseTiming();
        k.reset();
        state.ResumeTiming();
    }
    Bytes(state);
}

void BM_ReadFromMemory(benchmark::State& state) {
    Collection(state, [](TKolekcja& k) { return DatabaseReader(k).Read(Document()); });
}
BENCHMARK(BM_ReadFromMemory)->Unit(benchmark::kMillisecond);

void BM_LoadDatabaseFile(benchmark::State& state) {
    const std::filesystem::path& file = DocumentFile();
    Collection(state, [&](TKolekcja& k) { return LoadDatabase(file, k); });
}
BENCHMARK(BM_LoadDatabaseFile)->Unit(benchmark::kMillisecond);

// The general-purpose parsers are measured on the same files in bench_peers.

} // namespace
} // namespace solvarin

BENCHMARK_MAIN();
