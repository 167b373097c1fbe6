#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

/// A fresh folder under the system's temporary folder, removed with its content at the end of the test.
class TestFolder {
public:
    explicit TestFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() / ("kelvo-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Engine::Testing
