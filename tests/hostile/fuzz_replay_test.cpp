// Runs one fuzz target's entry point over every file of its input folders (the seed corpus and
// the crashes found once); a broken property aborts the test.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> Inputs() {
    std::vector<std::filesystem::path> files;
    std::string_view folders = SOLVARIN_FUZZ_INPUTS;
    while (!folders.empty()) {
        const std::size_t bar = folders.find('|');
        const std::filesystem::path folder(folders.substr(0, bar));
        folders = bar == std::string_view::npos ? "" : folders.substr(bar + 1);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    return files;
}

TEST(FuzzReplay, EveryKeptInputPasses) {
    const std::vector<std::filesystem::path> files = Inputs();
    ASSERT_FALSE(files.empty()) << "no seed corpus found";
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string bytes = solvarin::ReadFileBytes(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(FuzzReplay, EmptyInputPasses) {
    static const uint8_t none = 0;
    LLVMFuzzerTestOneInput(&none, 0);
}

} // namespace
