#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"

namespace StartTests {

using Engine::Ref;

/// The game's own content, definitions and tables, and a scratch store for the records kept on the device. `Restart` drops
/// the modules as a new run of the program would, and keeps the store's file.
class DeviceRecordsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
        Engine::ResourceIndex::SetRoots({ProjectRoot() / "content"});
        file = std::filesystem::temp_directory_path() /
               ("kelvo-device-records-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        OpenStore();
        modules = Engine::GameObject::Create("Modules");
        persistence = modules->AddComponent<Tarnwick::Core::PersistenceModule>();
        configurations = modules->AddComponent<Tarnwick::Core::ConfigurationsModule>();
    }
    void TearDown() override {
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        Engine::Assets::ResetForTests();
        FrameworkTest::TearDown();
    }

    /// A new run: the store is read again from its file.
    void Restart() {
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        OpenStore();
    }

    /// Replaces the rows of a shipped table, as a sheet from the server would: the column names, then the rows.
    template <class Table>
    Ref<Table> Rows(const std::string& sheet, std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows) {
        Tarnwick::Core::SheetData data{std::move(rows.front()), {}};
        for (size_t i = 1; i < rows.size(); ++i) data.push_back(std::move(rows[i]));
        auto table = configurations->GetConfig<Table>(sheet);
        table->ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(data));
        table->RebuildIndex();
        return table;
    }

    static std::filesystem::path ProjectRoot() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    Ref<Engine::GameObject> modules;
    Ref<Tarnwick::Core::PersistenceModule> persistence;
    Ref<Tarnwick::Core::ConfigurationsModule> configurations;

private:
    void OpenStore() {
        store = std::make_unique<Engine::Preferences>(file);
        Tarnwick::Core::RecordStore::Use(store.get());
    }
};

}  // namespace StartTests
