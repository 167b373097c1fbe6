/*
 * Gives a test a LocalizationModule that has already started in English, without the full
 * localization fixture. The constructor sets up the record store, content roots, assets and device
 * locale in that order, because the module needs them when it starts, then runs frames until the
 * texts are loaded. After that it restores the roots and resets the assets, as lookups use the
 * loaded texts.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace FrameworkTests {

/// A localization module in English over the game's own language content, started on a holder object, for tests
/// of texts that are translated. Records go to a scratch store for as long as it lives.
class GameLocalization {
public:
    GameLocalization(Engine::GameObject& holder, const Engine::Ref<Tarnwick::Core::Core>& core,
                     Tarnwick::Core::ModuleManager& manager, Engine::FrameLoop& loop,
                     const std::filesystem::path& contentRoot) {
        // The process id keeps test programs that run at the same time out of each other's
        // records.
        m_Folder = std::filesystem::temp_directory_path() / ("kelvo-game-localization-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        m_Store = std::make_unique<Engine::Preferences>(m_Folder / "records.json");
        Tarnwick::Core::RecordStore::Use(m_Store.get());
        const auto roots = Engine::ResourceIndex::roots();
        auto withContent = roots;
        withContent.push_back(contentRoot);
        Engine::ResourceIndex::SetRoots(withContent);
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{contentRoot}, {}, {}});
        Engine::DeviceFacts facts = Engine::Device::facts();
        facts.language = "en";
        facts.country = "US";
        Engine::Device::Override(facts);
        module = holder.AddComponent<Tarnwick::Core::LocalizationModule>();
        // The base class's Construct is named in full because the module's own Construct hides it.
        module->BaseModule::Construct(core);
        // The empty first argument means the module runs without an assets loader.
        module->Construct({}, holder.AddComponent<Tarnwick::Core::PersistenceModule>());
        module->Init(manager);
        loop.UseVirtualClock(0.02f);
        // Ten frames of 0.02 seconds at most; the loop ends without an error even if the module is
        // not ready.
        for (int i = 0; i < 10 && !module->waitForInit.IsDone(); ++i) loop.RunFrame(false);
        // The translations are read; the content is not needed any more.
        Engine::ResourceIndex::SetRoots(roots);
        Engine::Assets::ResetForTests();
    }
    ~GameLocalization() {
        // The record store was given a plain pointer to m_Store, so it is detached before the
        // members are destroyed.
        Tarnwick::Core::RecordStore::Use(nullptr);
        std::filesystem::remove_all(m_Folder);
    }

    Engine::Ref<Tarnwick::Core::LocalizationModule> module;

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<Engine::Preferences> m_Store;
};

}  // namespace FrameworkTests
