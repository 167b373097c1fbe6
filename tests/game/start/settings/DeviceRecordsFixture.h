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
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/scenes/Scene.h"

namespace StartTests {

using Engine::Ref;

/// The checkout, two folders above the test program in build/<preset>/.
inline std::filesystem::path ProjectRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

/// The game's own content, definitions and tables, and a scratch store for the records kept on the device. `Restart`
/// drops the modules as a new run of the program would, and keeps the store's file.
class DeviceRecordsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
        Engine::ResourceIndex::SetRoots({ProjectRoot() / "content"});
        file =
            std::filesystem::temp_directory_path() / ("kelvo-device-records-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        OpenStore();
        modules = Engine::GameObject::Create("Modules");
        persistence = modules->AddComponent<Tarnwick::Core::PersistenceModule>();
        configurations = modules->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        auto sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);  // its managers are started by hand
        scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        events = Engine::New<Tarnwick::Core::EventAggregator>();
    }
    void TearDown() override {
        ReleaseScene(*scene);
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        Engine::Assets::ResetForTests();
        FrameworkTest::TearDown();
    }

    /// A scene that never woke never lets go of the managers attached to it, which hold it in turn; woken and
    /// destroyed at once, it disposes of them and ends those links before it could start them.
    static void ReleaseScene(Tarnwick::Core::Scene& scene) {
        scene.gameObject().SetActive(true);
        Engine::DestroyImmediate(scene.gameObject());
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

    /// Gives a manager the scene and the event bus that a scene's container would give it.
    void Attach(Tarnwick::Core::GameManager& manager) { manager.GameManager::Construct(scene, events); }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    Ref<Engine::GameObject> modules;
    Ref<Tarnwick::Core::PersistenceModule> persistence;
    Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Ref<Tarnwick::Core::Scene> scene;
    Ref<Tarnwick::Core::EventAggregator> events;

private:
    void OpenStore() {
        store = std::make_unique<Engine::Preferences>(file);
        Tarnwick::Core::RecordStore::Use(store.get());
    }
};

}  // namespace StartTests
