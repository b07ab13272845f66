// The collection check of solvarin-db over a fuzzed program folder. The input is split at its
// first three NUL bytes into data/db1.xml .. db4.xml (absent pieces leave their files missing)
// of a folder made once per process, since the check reads files. The check must read the
// folder exactly as the program's loading does.

#include <algorithm>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/database/collection_check.h"
#include "core/database/database_loader.h"
#include "core/model/collection.h"
#include "property.h"

namespace {

// The folder all inputs of one process share. The process id in its name keeps fuzzers running
// side by side from overwriting each other's files.
class Folder {
public:
    Folder() {
        path_ = std::filesystem::temp_directory_path() /
                ("solvarin-fuzz-check-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_ / "data");
    }
    ~Folder() {
        // The error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteAll(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    SOLVARIN_PROPERTY(f != nullptr);
    SOLVARIN_PROPERTY(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    // Buffered bytes may reach the disk only at fclose, so a failed write can first show here.
    SOLVARIN_PROPERTY(std::fclose(f) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Folder folder;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    bool present[4] = {};
    for (std::size_t i = 0; i < solvarin::kDatabaseFiles.size(); ++i) {
        const std::filesystem::path file = folder.path() / "data" / solvarin::kDatabaseFiles[i];
        // A null data pointer, not a zero length, marks a missing piece. Input "a" and one NUL
        // gives db1 "a", db2 as an empty file, and no db3 or db4.
        present[i] = rest.data() != nullptr;
        if (!present[i]) {
            // The folder outlives each input, so a file left by an earlier one must go, or it
            // would be read as part of this one.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            continue;
        }
        // The last file takes all that remains, further NUL bytes included.
        const std::size_t nul =
            i + 1 < solvarin::kDatabaseFiles.size() ? rest.find('\0') : std::string_view::npos;
        WriteAll(file, rest.substr(0, nul));
        // Without a NUL the rest becomes a default view, whose null pointer marks the following
        // files missing; after a NUL at the very end it is empty but not null.
        rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    }

    solvarin::TKolekcja checked, loaded;
    const solvarin::CheckReport report = solvarin::CheckProgramFolder(folder.path(), checked);
    const std::vector<int32_t> counters = solvarin::LoadProgramFolder(folder.path(), loaded);
    SOLVARIN_PROPERTY(counters.size() == report.counters.size() &&
                      std::equal(counters.begin(), counters.end(), report.counters.begin()));
    // Compares the numbers of entries, not their contents.
    SOLVARIN_PROPERTY(checked.przepisy.size() == loaded.przepisy.size() &&
                      checked.slwJednostki.size() == loaded.slwJednostki.size() &&
                      checked.slwSkladniki.size() == loaded.slwSkladniki.size());
    // A missing file must count as 0 in both readers, whose counters were found equal above.
    for (std::size_t i = 0; i < counters.size(); ++i)
        SOLVARIN_PROPERTY(present[i] || counters[i] == 0);
    // Each finding must give a reason and name a database file that this input wrote, so a missing
    // file may not be reported as a finding.
    for (const solvarin::CheckFinding& f : report.findings) {
        SOLVARIN_PROPERTY(!f.what.empty());
        bool known = false;
        for (std::size_t i = 0; i < counters.size(); ++i)
            known = known || (present[i] && f.file == solvarin::kDatabaseFiles[i]);
        SOLVARIN_PROPERTY(known);
    }
    return 0;
}
