// The collection check of solvarin-db over a fuzzed program folder. The check reads files, so
// each input is written as data/db1.xml of a folder made once per process; the other three
// files stay missing, which the check reads as empty.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "database/collection_check.h"
#include "model/collection.h"
#include "property.h"

namespace {

class Folder {
public:
    Folder() {
        path_ = std::filesystem::temp_directory_path() /
                ("solvarin-fuzz-check-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_ / "data");
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteAll(const std::filesystem::path& file, const uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    SOLVARIN_PROPERTY(f != nullptr);
    SOLVARIN_PROPERTY(std::fwrite(data, 1, size, f) == size);
    SOLVARIN_PROPERTY(std::fclose(f) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Folder folder;
    WriteAll(folder.path() / "data" / "db1.xml", data, size);

    solvarin::TKolekcja kolekcja;
    const solvarin::CheckReport report = solvarin::CheckProgramFolder(folder.path(), kolekcja);
    SOLVARIN_PROPERTY(report.counters[1] == 0 && report.counters[2] == 0 &&
                      report.counters[3] == 0);
    for (const solvarin::CheckFinding& f : report.findings)
        SOLVARIN_PROPERTY(f.file == "db1.xml" && !f.what.empty());
    return 0;
}
