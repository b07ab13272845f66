#pragma once
// A seeded, deterministic generator of realistic collections for the benchmarks.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/model/collection.h"

namespace solvarin::bench {

// What to generate. The same options always give the same bytes.
struct GenOptions {
    uint64_t seed = 1;
    // Recipes to generate; when 0, recipes are added until the XML reaches `targetBytes`.
    std::size_t recipes = 0;
    std::size_t targetBytes = 5u << 20;
};

// One database file (Windows-1250, root "MelvaroExpress"): both dictionaries, then the recipes.
std::string GenerateDatabaseXml(const GenOptions& options);

// The collection the reader would build from GenerateDatabaseXml (same recipes, same order).
TKolekcja GenerateCollection(const GenOptions& options);

// Writes dir/data/db1.xml, or with `split` the recipes spread over db1..db4.xml (the
// dictionaries in db1.xml). Creates dir/data. Throws FileError.
void WriteProgramFolder(const std::filesystem::path& dir, const GenOptions& options, bool split);

// The benchmarks' collection: the program folder named by $SOLVARIN_BENCH_DIR when set,
// otherwise `recipes` generated in memory with seed 1.
TKolekcja BenchCollection(std::size_t recipes);

} // namespace solvarin::bench
