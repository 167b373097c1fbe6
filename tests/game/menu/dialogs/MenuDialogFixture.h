#pragma once
#include "engine/assets/Assets.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/scenes/Scene.h"
#include "framework/gui/GuiFixture.h"
#include "framework/server/notifications/AndroidUTNotificationService.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/TestNotificationPlatform.h"
#include "game/menu/notifications/NotificationManager.h"

namespace KelvoTests {

/// The GUI fixture over the game's content and the menu dialogs' test scene.
class MenuDialogTest : public FrameworkTests::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot(), FixtureRoot().parent_path().parent_path() / "content"});
        // The buttons' click sound is made at build time.
        const auto build = std::filesystem::canonical("/proc/self/exe").parent_path();
        Engine::Assets::Initialize({{build / "content"}, {}, {}});
        Engine::SceneFile::ForgetPrefabs();
        Engine::DefinitionAssets::Forget();
        Engine::ContentReader::ForgetStyles();
        // The loader serves the windows' pictures; its scene's services are not needed for that.
        auto services = Engine::GameObject::Create("Services");
        Engine::SceneManager::DontDestroyOnLoad(*services);
        Engine::Container::project().Bind(services->AddComponent<Tarnwick::Core::MenuTexturesLoader>());
        dialogCache = services->AddComponent<Kelvo::DialogCache>();
        dialogCache->Construct(gui);
        Engine::Container::project().Bind(dialogCache);
        phoneNotifications = Engine::New<TestNotificationPlatform>();
        auto service = services->AddComponent<Tarnwick::Core::Notifications::AndroidUTNotificationService>();
        service->Construct(localization->module, phoneNotifications);
        notifications = services->AddComponent<Kelvo::NotificationManager>();
        notifications->Construct({Engine::Ref<Tarnwick::Core::Notifications::INotificationService>(service)});
        auto managers = Engine::GameObject::Create("Managers");
        managers->SetActive(false);
        Engine::SceneManager::DontDestroyOnLoad(*managers);
        notifications->GameManager::Construct(managers->AddComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
        // A new player's switches: every kind off.
        ASSERT_TRUE(notifications->InitAsync().IsDone());
        Engine::Container::project().Bind(notifications);
        ASSERT_TRUE(Engine::SceneManager::Load("menu/Dialogs")) << (lines.empty() ? "" : lines.front());
    }
    /// Long enough for any show or hide to end.
    void Settle() { Frames(40); }
    Engine::Ref<Kelvo::DialogCache> dialogCache;
    Engine::Ref<Kelvo::NotificationManager> notifications;
    /// The phone's side of the notification permission.
    Engine::Ref<TestNotificationPlatform> phoneNotifications;

    bool Shown(const std::string& name) const {
        for (const auto& dialog : gui->visibleDialogs)
            if (dialog && dialog.get()->gameObject().name() == name) return true;
        return false;
    }
};

}  // namespace KelvoTests
