#pragma once
#include <string>
#include <string_view>

#include "engine/inject/Container.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/server/socket/WebSocketModule.h"

namespace Tarnwick::Core {
class EventAggregator;
class IGetDataServerAction;
class GUIOverlay;
class GUIScreen;
}  // namespace Tarnwick::Core

namespace Kelvo {

class OfflineModeChangedEvent;

class DialogCache;
class NotificationSetupDenied;
class EndGameProcessedEvent;
class EndScreensGuiManager;
class GameLauncher;
class GameModesScreen;
class GameModesUnlockManager;
class PlayerDataRefresh;
class RelogEvent;

/// The window menu of the menu scene: it plays the menu music from where it stopped, opens the right screen once
/// the player data is there (after start-up, or the screen a tapped notification names) and hands the end of a
/// mission to the end-screens manager. A screen that is not built yet is logged and the hub is shown instead.
class Menu : public Tarnwick::Core::GUIMenu {
public:
    static void Describe(Engine::Type<Menu>& type) {
        type.Name("Kelvo::Menu")
            .Base<Tarnwick::Core::GUIMenu>()
            .Field("m_MenuMusic", &Menu::m_MenuMusic)
            .Field("m_ReflectionsCubeMap", &Menu::m_ReflectionsCubeMap);
    }
    /// Subscribes here, not at start, so that an end of a mission processed while the scene loads is not missed.
    void Construct(Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::WebSocketModule>> chatChannel = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {});

    /// Resets the flags that outlive the scene; runs once when the application loads.
    static void Init();
    static bool isFirstShowUp() { return s_IsFirstShowUp; }
    static void SetReturningFromOffline() { s_ReturningFromOffline = true; }

    /// Opens the screen a tapped notification names, else the game-modes hub; runs detached.
    Engine::Task<> OpenCorrectScreen();
    /// Acts on a notification's "key|argument"; true when it started a screen change of its own.
    void OpenScreenForKey(const std::string& screenData);
    /// Shows the screen of a registered window class among the menu's windows; a class that is not built yet, or
    /// not placed in this scene, is logged and the game-modes screen is shown in its place.
    void ShowScreenNamed(std::string_view className);
    void ShowGameModesScreen();
    /// The menu's screen of a registered window class; none when it is not built or not placed here.
    Engine::Ref<Tarnwick::Core::GUIScreen> FindScreen(std::string_view className) const;
    /// Shows the dialog of a registered window class among the menu's windows; false, logged, when there is none.
    bool ShowDialogNamed(std::string_view className);

private:
    void Start() override;
    void OnDestroy() override;

    void OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& event);
    void OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    /// The end of a switch back from the offline menu opens the hub, whether it comes before this menu's start or
    /// after it.
    void OnChatStateChanged(Engine::WebSocketState state);
    void OnOfflineModeChanged(const Engine::Ref<OfflineModeChangedEvent>& event);
    Engine::Task<> OpenScreenAfterAFrame();
    Engine::Ref<Tarnwick::Core::GUIOverlay> ShownWaitingOverlay() const;
    void OnReLogin(const Engine::Ref<RelogEvent>& event);
    void OnNotificationSetupDenied(const Engine::Ref<NotificationSetupDenied>& event);
    void OnPlayerDataRefreshed(const Engine::Ref<PlayerDataRefresh>& event);
    /// The screen clicked in a notification; none is known yet.
    std::string clickedNotificationScreenData() const;

    Tarnwick::Core::SoundsManager::Sound m_MenuMusic;
    Engine::AssetReference m_ReflectionsCubeMap;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<EndScreensGuiManager> m_EndScreensGuiManager;
    Engine::Ref<Tarnwick::Core::WebSocketModule> m_ChatChannel;
    Engine::Ref<DialogCache> m_DialogCache;
    bool m_ConnectedEvents = false;
    bool m_Started = false;
    Engine::DisposableBag m_Disposables;

    static bool s_IsFirstShowUp;
    static bool s_ReturningFromOffline;
};

}  // namespace Kelvo
