/*
 * Gives a test its own directory for the lifetime of one object.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace enginetest {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Null when no test is running, in which case the name uses "test" instead.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("lorvale-") + (info ? info->name() : "test") + "-" +
                                 std::to_string(rd()) + std::to_string(rd());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken rights away from the folder, which would stop the removal. The
        // error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace enginetest
