/*
 * Prepares everything a LocalizationModule needs to start in a test, and puts the process back
 * afterwards. SetUp redirects content roots, records, assets and device locale; a test may then
 * change the locale or the stored records before it calls StartModule, or MakeModule followed by
 * Init. Each new module gets its own holder and companions but shares the scratch records, which
 * lets a test play a second start of the game. The language names announced by events collect in
 * changes.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/AssetsFixture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/localization/IDeviceFonts.h"
#include "framework/gui/localization/LanguageChangedEvent.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace FrameworkTests {

/// A localization module over the game's own language content, with records in a scratch store and a device
/// locale the test chooses.
class LocalizationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        m_Roots = Engine::ResourceIndex::roots();
        Engine::ResourceIndex::SetRoots({ProjectContent(), FixtureRoot()});
        scratch = std::filesystem::temp_directory_path() / ("kelvo-localization-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would bring in old records or
        // cached downloads.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        m_Store = std::make_unique<Engine::Preferences>(scratch / "records.json");
        Tarnwick::Core::RecordStore::Use(m_Store.get());
        // Assets are reset first so that nothing located or loaded under earlier settings carries
        // over into this test.
        Engine::Assets::ResetForTests();
        // The generated content brings the catalogue of the languages that are downloaded, here from their source.
        Engine::Assets::Initialize({{ProjectContent(), GeneratedContent()}, scratch / "cache", {}});
        AssetTesting::ServeProjectRemoteContent(ProjectContent());
        m_Facts = Engine::Device::facts();
        SetLocale("en", "US");
    }
    void TearDown() override {
        // The modules go first, while the assets and the record store they were started with are
        // still in place. No further frame is needed to destroy them.
        for (const Engine::Ref<Engine::GameObject>& holder : m_Holders) Engine::DestroyImmediate(*holder);
        m_Holders.clear();
        Engine::Assets::ResetForTests();
        // Detached before the store's folder is deleted and, later, the store itself is destroyed
        // with the fixture.
        Tarnwick::Core::RecordStore::Use(nullptr);
        Engine::Device::Override(m_Facts);
        Engine::ResourceIndex::SetRoots(m_Roots);
        std::filesystem::remove_all(scratch);
        FrameworkTest::TearDown();
    }
    static std::filesystem::path ProjectContent() { return FixtureRoot().parent_path().parent_path() / "content"; }
    static std::filesystem::path GeneratedContent() {
        // The generated content lies beside the test executable, found through Linux's /proc, so
        // the working directory does not matter.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    }
    void SetLocale(std::string language, std::string country) {
        // Starts from the present facts so that only the language and country change. Call it
        // before the module is started.
        Engine::DeviceFacts facts = Engine::Device::facts();
        facts.language = std::move(language);
        facts.country = std::move(country);
        Engine::Device::Override(facts);
    }
    /// A new module, as the module manager makes it, not yet started.
    Engine::Ref<Tarnwick::Core::LocalizationModule> MakeModule(Engine::Ref<Tarnwick::Core::IDeviceFonts> fonts = {}) {
        auto holder = Engine::GameObject::Create("Modules");
        m_Holders.push_back(holder);
        // These members follow the newest module: after a second call, core, loader and
        // persistence no longer belong to the first one.
        core = holder->AddComponent<Tarnwick::Core::Core>();
        manager = holder->AddComponent<Tarnwick::Core::ModuleManager>();
        persistence = holder->AddComponent<Tarnwick::Core::PersistenceModule>();
        loader = holder->AddComponent<Tarnwick::Core::AssetsLoader>();
        loader->Construct(core->eventAggregator());
        // The game's limits: a language's fonts and texts come down without a question.
        loader->limitWifi = loader->limitCellular = 8 * 1024 * 1024;
        auto module = holder->AddComponent<Tarnwick::Core::LocalizationModule>();
        module->BaseModule::Construct(core);
        module->Construct(loader, persistence, {fonts});
        // Subscribed before the module is started, so the first language is recorded too; a test
        // that looks only at later changes clears the list first.
        m_Subscription = core->eventAggregator()->Subscribe<Tarnwick::Core::LanguageChangedEvent>(
            [this](const Engine::Ref<Tarnwick::Core::LanguageChangedEvent>& event) {
                changes.push_back(event->newLanguage);
            });
        return module;
    }
    /// A module started and run until its first language is loaded.
    Engine::Ref<Tarnwick::Core::LocalizationModule> StartModule() {
        auto module = MakeModule();
        module->Init(*manager);
        RunUntil([&] { return module->waitForInit.IsDone(); });
        return module;
    }
    template <class Condition>
    void RunUntil(Condition condition, int limit = 50) {
        // Gives up silently after the limit, so the caller must check that its condition was
        // really met before it reads a result.
        for (int i = 0; i < limit && !condition(); ++i) RunFrames(1);
    }

    std::filesystem::path scratch;
    Engine::Ref<Tarnwick::Core::Core> core;
    Engine::Ref<Tarnwick::Core::ModuleManager> manager;
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistence;
    Engine::Ref<Tarnwick::Core::AssetsLoader> loader;
    std::vector<std::string> changes;

private:
    std::vector<std::filesystem::path> m_Roots;
    std::unique_ptr<Engine::Preferences> m_Store;
    Engine::DeviceFacts m_Facts;
    std::vector<Engine::Ref<Engine::GameObject>> m_Holders;
    Engine::Disposable m_Subscription;
};

}  // namespace FrameworkTests
