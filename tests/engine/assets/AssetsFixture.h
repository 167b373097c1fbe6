#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AddressVariables.h"
#include "engine/assets/Assets.h"
#include "engine/platform/WholeFile.h"

namespace AssetTesting {

/// Lets the project's remote content (its shipped catalogue's bundles) be fetched from its source folder.
inline void ServeProjectRemoteContent(const std::filesystem::path& projectContent) {
    Engine::AddressVariables::Set("ClientVersion.addressablesRemoteUrl",
                                  [projectContent] { return "file://" + (projectContent / "remote").string(); });
}

/// Puts the project's remote content on the device, as an earlier run would have left it.
inline void DownloadProjectRemoteContent(const std::filesystem::path& projectContent) {
    ServeProjectRemoteContent(projectContent);
    const auto download = Engine::Assets::DownloadDependencies(Engine::Assets::Locate(Engine::Assets::Keys()));
    while (!download->isDone()) Engine::Assets::Update();
    ASSERT_TRUE(download->succeeded()) << download->error();
}

/// A content tree, a cache and a remote folder in a fresh temporary directory, removed afterwards.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("kelvo-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root);
        Engine::Assets::ResetForTests();
    }
    void TearDown() override {
        Engine::Assets::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    std::filesystem::path Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static std::string Read(const std::filesystem::path& file) { return Engine::WholeFile::Read(file).value_or(""); }
    std::string Url(const std::string& relative) const { return "file://" + (root / relative).string(); }

    std::filesystem::path root;
};

}  // namespace AssetTesting
