/*
 * Gives a test a real folder on disk and plain byte access to files, going round the code under
 * test. It has to be created while a test runs, because its name comes from the current test.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tolvo::Engine {

/// A fresh folder for one test, named after it, removed when the test ends.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& suffix = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Names of parameterised tests contain slashes, which would otherwise make nested folders.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        // The process id keeps test runs side by side apart; the suffix lets one test have several
        // folders.
        path = std::filesystem::temp_directory_path() /
               ("tolvo-" + std::to_string(::getpid()) + "-" + name + suffix);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        // An exception leaving a destructor would end the program, so errors are dropped.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path path;
};

}  // namespace Tolvo::Engine
