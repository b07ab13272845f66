#pragma once
// A throw-away program folder (data/, notes/, komentarze/) under the system's temp folder,
// removed with everything in it at the end of the test.

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/model/program_folder.h"

namespace solvarin::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        std::mt19937_64 gen(seed());
        const auto base = std::filesystem::temp_directory_path();
        do {
            root_ = base / ("solvarin-test-" + std::to_string(gen()));
        } while (!std::filesystem::create_directory(root_));
        for (const char* sub : {"data", "notes", "komentarze"})
            std::filesystem::create_directory(root_ / sub);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder itself.
    const std::filesystem::path& root() const { return root_; }
    // The folder as a program folder.
    ProgramFolder folder() const { return ProgramFolder(root_); }

    // Writes data/<name> with the bytes as they stand.
    void WriteData(const std::string& name, std::string_view bytes) const {
        Write(root_ / "data" / name, bytes);
    }
    // Writes the bytes as they stand (no line-end change); a relative path is a test's mistake
    // (it would land in the working folder) and throws.
    static void Write(const std::filesystem::path& path, std::string_view bytes) {
        if (!path.is_absolute())
            throw std::logic_error("TempFolder::Write needs an absolute path: " + path.string());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The file's bytes; empty when it cannot be read.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root_;
};

} // namespace solvarin::test
