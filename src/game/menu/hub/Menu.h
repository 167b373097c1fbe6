#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/inject/Container.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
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
class LoadingOverlay;
class NotificationManager;
namespace HolidayArena {
class HolidayArenaManager;
}
namespace Alliances {
class AlliancePowerFightManager;
}
class PlayerDataRefresh;
class RelogEvent;
class ScreenCache;
class WaitingOverlay;

/// The window menu of the menu scene: it plays the menu music from where it stopped, opens the right screen once
/// the player data is there (the first time after start-up, after a return from the offline mode, or the screen a
/// tapped notification names), takes the start-up's loading overlay away then, and hands the end of a mission to the
/// end-screens manager. A screen that is not built yet is logged and the hub is shown instead.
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
                   Engine::Optional<Engine::Ref<Tarnwick::Core::WebSocketModule>> chatChannel,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                   Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArenaManager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight = {});

    /// Resets the flags that outlive the scene; runs once when the application loads.
    static void Init();
    static bool isFirstShowUp() { return s_IsFirstShowUp; }
    static bool isReturningFromOffline() { return s_ReturningFromOffline; }

    /// Opens the screen a tapped notification names, else the game-modes hub, and hides the loading overlay; runs
    /// detached.
    Engine::Task<> OpenCorrectScreen();
    /// Acts on a notification's "key|argument"; true when it started a screen change of its own.
    void OpenScreenForKey(const std::string& screenData);
    /// Shows the screen of a registered window class among the menu's windows; a class that is not built yet, or
    /// not placed in this scene, is logged and the game-modes screen is shown in its place.
    void ShowScreenNamed(std::string_view className);
    /// Shows the events screen with the dialog of an event over it.
    void ShowEventNamed(const std::string& eventId);
    /// Opens the shop on the tab a notification's key names.
    void ShowShopFor(const std::string& key);
    void ShowGameModesScreen();
    /// The menu's screen of a registered window class; none when it is not built or not placed here.
    Engine::Ref<Tarnwick::Core::GUIScreen> FindScreen(std::string_view className) const;
    /// Shows the dialog of a registered window class among the menu's windows; false, logged, when there is none.
    bool ShowDialogNamed(std::string_view className);

private:
    void Start() override;
    void OnDestroy() override;

    void PlayMenuMusic();
    /// The first menu of the run, once the player data is there, or the one after the offline mode.
    bool ShouldOpenScreenAtStart() const;
    /// An account switch's re-login asks for the hub when the menu comes back.
    void ShowGameModesScreenIfAsked();
    void SubscribeWhileStarted();

    void OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& event);
    void OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    Engine::Task<> OnGetPlayerDataAfterAFrame();
    /// The switch to the offline mode has begun: the menu that follows it opens its screen by itself.
    void OnOfflineModeStateChanged(const Engine::Ref<OfflineModeChangedEvent>& event);
    void OnChatStateChanged(Engine::WebSocketState state);
    void OnReLogin(const Engine::Ref<RelogEvent>& event);
    void OnNotificationSetupDenied(const Engine::Ref<NotificationSetupDenied>& event);
    void OnNotificationClicked(const std::optional<std::string>& screenName);
    void OnPlayerDataRefreshed(const Engine::Ref<PlayerDataRefresh>& event);
    /// The screen of the last tapped notification, or the empty text.
    std::string clickedNotificationScreenData() const;
    bool isLoadingOverlayShown();
    Engine::Ref<WaitingOverlay> ShownWaitingOverlay();

    Tarnwick::Core::SoundsManager::Sound m_MenuMusic;
    Engine::AssetReference m_ReflectionsCubeMap;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<EndScreensGuiManager> m_EndScreensGuiManager;
    Engine::Ref<Tarnwick::Core::WebSocketModule> m_ChatChannel;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArenaManager;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Ref<Tarnwick::Core::GUIReference<LoadingOverlay>> m_LoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<WaitingOverlay>> m_WaitingOverlay;
    bool m_ConnectedEvents = false;
    Engine::DisposableBag m_Disposables;

    static bool s_IsFirstShowUp;
    static bool s_ReturningFromOffline;
};

}  // namespace Kelvo
