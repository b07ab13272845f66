/*
 * Keeps generated benchmark data in the temporary directory and writes it only when db1.xml is
 * missing, so later calls reuse it.
 */
#include "generated_folder.h"

#include <string>

#include "gen_collection.h"

namespace solvarin::bench {

std::filesystem::path BenchFolder(std::size_t megabytes, bool split) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("solvarin_bench_" + std::to_string(megabytes) + "mb" + (split ? "_split" : ""));
    if (!std::filesystem::exists(dir / "data" / "db1.xml")) {
        GenOptions options;
        // For 5 megabytes this is 5 << 20 = 5242880; recipes stays 0, so size decides.
        options.targetBytes = megabytes << 20;
        WriteProgramFolder(dir, options, split);
    }
    return dir;
}

std::filesystem::path BenchDatabase(std::size_t megabytes) {
    return BenchFolder(megabytes) / "data" / "db1.xml";
}

} // namespace solvarin::bench
