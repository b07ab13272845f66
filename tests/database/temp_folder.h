/*
 * Gives a test its own directory with an empty data folder inside and deletes it with the object.
 */
#pragma once
// A program folder under the temporary directory, removed at the end of the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace solvarin::testing_support {

class TempFolder {
public:
    // Needs a running test, as the path is made from the process id and the test's names.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("solvarin-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                 info->name());
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "data");
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes data/<name> with the bytes given.
    void Write(const std::string& name, std::string_view bytes) const {
        // The stream is a temporary, so the file is closed when the statement ends.
        std::ofstream(path_ / "data" / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

} // namespace solvarin::testing_support
