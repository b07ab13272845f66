#pragma once
// Generated program folders under the temporary directory, shared by the load benchmarks.

#include <cstddef>
#include <filesystem>

namespace solvarin::bench {

// TMP/solvarin_bench_<megabytes>mb with data/db1.xml of about that size (seed 1), written
// first when it is missing; with `split`, TMP/solvarin_bench_<megabytes>mb_split with the same
// recipes over db1..db4.xml. Throws FileError when it cannot be written.
std::filesystem::path BenchFolder(std::size_t megabytes, bool split = false);

// The folder's one database file, the one every parser of the load benchmarks reads.
std::filesystem::path BenchDatabase(std::size_t megabytes);

} // namespace solvarin::bench
