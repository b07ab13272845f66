/*
 * Gives a test its own directory tree on disk that lives as long as the object: the constructor
 * builds it and the destructor deletes it with all its contents. The code under test gets the tree
 * through folder(), while Write and Read go straight to the bytes, so a test can plant a file or
 * check one without relying on that code.
 */
#pragma once
// A throw-away program folder (data/, notes/, komentarze/) under the system's temp folder.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "model/program_folder.h"

namespace solvarin::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        std::mt19937_64 gen(seed());
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false when the name is already taken, which leads to another
        // draw; a real failure throws and so ends the loop.
        do {
            root_ = base / ("solvarin-test-" + std::to_string(gen()));
        } while (!std::filesystem::create_directory(root_));
        for (const char* sub : {"data", "notes", "komentarze"})
            std::filesystem::create_directory(root_ / sub);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    ProgramFolder folder() const { return ProgramFolder(root_); }

    // Writes the bytes as they stand (no line-end change).
    static void Write(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root_;
};

} // namespace solvarin::test
