/*
 * Decides which window the menu scene shows and when, driven by events. Construct takes the
 * services and subscribes to what may arrive before the scene starts; Start adds the rest, and
 * OnDestroy drops them all. Start, a server reply and a tapped notification all lead to
 * OpenCorrectScreen, which reads the notification's text, lets OpenScreenForKey pick a window and
 * falls back on the hub. Two static flags carry over from one menu to the next, and the music
 * position is kept in the sounds manager for the same reason.
 */
#include "game/menu/hub/Menu.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/LightingSettings.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotificationsEnableDialog.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/notifications/NotificationSetupDenied.h"
#include "game/menu/profile/ProfileDialog.h"
#include "game/menu/shell/ChatStateOverlay.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/menu/shell/WaitingPointGui.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/start/data/PlayerDataEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/launcher/GameLauncher.h"
#include "game/start/login/RelogEvent.h"

namespace Kelvo {

KELVO_REGISTER(Menu);

// Static because each visit to the menu scene has its own Menu: OnDestroy of one leaves the value
// that Start of the next one reads.
bool Menu::s_IsFirstShowUp = true;
bool Menu::s_ReturningFromOffline = false;

namespace {

// The screens that a notification's key opens, by window class.
constexpr std::string_view kTasksScreen = "Kelvo::TasksScreen";
constexpr std::string_view kShopScreen = "Kelvo::ShopScreen";
// Types::Find looks these names up at run time, so a screen can be opened without its header. A
// name that differs from the registered one finds nothing, and the hub is shown instead.
constexpr std::string_view kRaidScreen = "Kelvo::RaidScreen";
constexpr std::string_view kHolidayArenaScreen = "Kelvo::HolidayArenaScreen";
constexpr std::string_view kPowerFightScreen = "Kelvo::AlliancePowerFightScreen";
constexpr std::string_view kDarkZoneScreen = "Kelvo::DarkZoneScreen";
constexpr std::string_view kDailyOpsScreen = "Kelvo::DailyOpsScreen";
constexpr std::string_view kHeroSelectScreen = "Kelvo::HeroSelectScreen";
constexpr std::string_view kCampaignScreen = "Kelvo::CampaignScreen";
constexpr std::string_view kEventsScreen = "Kelvo::EventsScreen";

}  // namespace

void Menu::Init() {
    s_IsFirstShowUp = true;
    s_ReturningFromOffline = false;
    Engine::Log::Info("Counter reset.");
}

void Menu::Construct(Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                     Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                     Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                     Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                     Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                     Engine::Optional<Engine::Ref<Tarnwick::Core::WebSocketModule>> chatChannel,
                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                     Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                     Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                     Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArenaManager,
                     Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight) {
    // An optional service may be missing, so each of them is tested before use in the methods
    // below. The event aggregator is the one required service and is used without a test.
    m_HolidayArenaManager = std::move(holidayArenaManager.value);
    m_PowerFight = std::move(powerFight.value);
    m_ChatChannel = std::move(chatChannel.value);
    m_DialogCache = std::move(dialogCache.value);
    m_ScreenCache = std::move(screenCache.value);
    m_NotificationManager = std::move(notificationManager.value);
    m_GameLauncher = std::move(gameLauncher.value);
    m_EventAggregator = std::move(eventAggregator);
    m_SoundsManager = std::move(soundsManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_EndScreensGuiManager = std::move(endScreensGuiManager.value);
    // A second Construct replaces the references but must not subscribe again, or each event would
    // be handled twice.
    if (m_ConnectedEvents) return;
    m_ConnectedEvents = true;
    m_Disposables.Add(m_EventAggregator->Subscribe<EndGameProcessedEvent>(this, &Menu::OnEndGameProcessed));
    m_Disposables.Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &Menu::OnGetPlayerDataEvent));
    m_Disposables.Add(m_EventAggregator->Subscribe<OfflineModeChangedEvent>(this, &Menu::OnOfflineModeStateChanged));
}

void Menu::Start() {
    GUIMenu::Start();
    // The overlays live in the system menu's scene, which lends this scene its container.
    m_LoadingOverlay = Reference<LoadingOverlay>();
    m_WaitingOverlay = Reference<WaitingOverlay>();
    // An empty key means that no cube map was set, and the lighting settings are left as they are.
    if (!m_ReflectionsCubeMap.key.empty()) Engine::LightingSettings::UseCustomReflection(m_ReflectionsCubeMap.key);
    PlayMenuMusic();
    if (ShouldOpenScreenAtStart()) OpenCorrectScreen().Forget();
    ShowGameModesScreenIfAsked();
    SubscribeWhileStarted();
    // Cleared only after ShouldOpenScreenAtStart has read it; cleared earlier, a return from the
    // offline mode would not open a screen here.
    s_ReturningFromOffline = false;
}

void Menu::PlayMenuMusic() {
    // From where the menu was last left, so that a mission only interrupts it.
    if (m_SoundsManager && m_MenuMusic) m_SoundsManager->PlayMusic(m_MenuMusic, m_SoundsManager->menuMusicTime, true);
}

bool Menu::ShouldOpenScreenAtStart() const {
    // Without the player data nothing opens yet: OnGetPlayerDataAfterAFrame does it once the reply
    // is in, if the loading overlay is still up.
    if (!m_GameLauncher || !m_GameLauncher->playerDataLoaded()) return false;
    // After a mission, for example, both flags are false and Start opens nothing by this path,
    // which leaves the choice to the end-screens manager or to the request in the screen cache.
    return (m_GameLauncher->openMenuOnStartUp() && s_IsFirstShowUp) || s_ReturningFromOffline;
}

void Menu::ShowGameModesScreenIfAsked() {
    if (!m_ScreenCache || !m_ScreenCache->showGameModeScreen) return;
    ShowGameModesScreen();
    // The request holds for one showing; left set, the next menu would jump to the hub again.
    m_ScreenCache->showGameModeScreen = false;
    m_GuiModule->HideAllOverlays();
}

void Menu::SubscribeWhileStarted() {
    m_Disposables.Add(m_EventAggregator->Subscribe<RelogEvent>(this, &Menu::OnReLogin));
    m_Disposables.Add(m_EventAggregator->Subscribe<NotificationSetupDenied>(this, &Menu::OnNotificationSetupDenied));
    if (m_ChatChannel)
        m_Disposables.Add(m_ChatChannel->connectionState().Subscribe(
            [this](const Engine::WebSocketState& state) { OnChatStateChanged(state); }));
    if (m_NotificationManager)
        // The value a tap left before this menu is the start-up's to open, not this subscription's.
        m_Disposables.Add(m_NotificationManager->clickedNotificationScreenData.Subscribe(
            [this, replayed = true](const std::optional<std::string>& screenName) mutable {
                // The subscription hands over the current value at once. The exchange returns true
                // for that first call and stores false, so the first value is dropped and later
                // taps pass.
                if (!std::exchange(replayed, false)) OnNotificationClicked(screenName);
            }));
    m_Disposables.Add(m_EventAggregator->Subscribe<PlayerDataRefresh>(this, &Menu::OnPlayerDataRefreshed));
}

void Menu::OnChatStateChanged(Engine::WebSocketState state) {
    if (const auto overlay = Reference<ChatStateOverlay>()->Value()) overlay->ShowOverlay(state);
}

void Menu::OnOfflineModeStateChanged(const Engine::Ref<OfflineModeChangedEvent>& event) {
    // A switch reports several states and both directions; only the start of loading towards
    // offline counts. The flag is then read by the Start of the menu that comes after.
    if (!event->switchingToOffline() || event->state() != OfflineModeChangedEvent::State::LoadingStarted) return;
    Engine::Log::Info("Menu: OnOfflineModeStateChanged");
    s_ReturningFromOffline = true;
}

void Menu::OnDestroy() {
    // Also covers a menu that was left before OpenCorrectScreen ran, so that the next one does not
    // count as the first.
    s_IsFirstShowUp = false;
    m_Disposables.Clear();
    // PlayMenuMusic of the next menu resumes from this position.
    if (m_SoundsManager) m_SoundsManager->menuMusicTime = m_SoundsManager->GetMusicTime();
}

std::string Menu::clickedNotificationScreenData() const {
    if (!m_NotificationManager) return {};
    // A missing manager and a missing value both give the empty text, so the caller has a single
    // case to test.
    return m_NotificationManager->clickedNotificationScreenData.value().value_or(std::string());
}

Engine::Task<> Menu::OpenCorrectScreen() {
    const std::string screenData = clickedNotificationScreenData();
    if (!screenData.empty()) {
        // Dialogs go first, so that none stays over the screen the notification opens.
        m_GuiModule->HideAllDialogs();
        OpenScreenForKey(screenData);
    }
    // Must follow OpenScreenForKey, which may show nothing: with raids locked, for example, it
    // only writes a log line. If the screen state machine is idle after that, the hub is shown.
    if (m_GuiModule->isScreenStateMachineInIdleState()) ShowGameModesScreen();
    // The test before it has already found both the reference and the overlay, so Value() can be
    // passed on directly.
    if (isLoadingOverlayShown()) m_GuiModule->HideOverlay(m_LoadingOverlay->Value());
    s_IsFirstShowUp = false;
    co_return;
}

bool Menu::isLoadingOverlayShown() {
    // The reference is set in Start, but the server reply is subscribed to in Construct and may
    // come sooner, so it can still be null here.
    const auto overlay = m_LoadingOverlay ? m_LoadingOverlay->Value() : Engine::Ref<LoadingOverlay>();
    return overlay && overlay->isOverlayShown();
}

Engine::Ref<WaitingOverlay> Menu::ShownWaitingOverlay() {
    const auto overlay = m_WaitingOverlay ? m_WaitingOverlay->Value() : Engine::Ref<WaitingOverlay>();
    // Returns the overlay only while it is shown, so the caller can test for it and hide it with
    // one value.
    return overlay && overlay->isOverlayShown() ? overlay : Engine::Ref<WaitingOverlay>();
}

void Menu::OpenScreenForKey(const std::string& screenData) {
    // Only the first bar splits: "a|b|c" gives the key "a" and the argument "b|c". Without a bar,
    // substr(0, npos) takes the whole text as the key.
    const size_t bar = screenData.find('|');
    const std::string key = screenData.substr(0, bar);
    // The npos test is needed because npos + 1 wraps to 0, and the whole text would come back as
    // the argument.
    const std::string argument = bar == std::string::npos ? std::string() : screenData.substr(bar + 1);
    Engine::Log::Info("OpenCorrectScreen {}", key);
    using N = NavigationStrings;
    // Takes the lock to ask as a member function pointer. With no unlock manager every mode asked
    // about counts as locked, so a notification cannot open it.
    const auto locked = [this](bool (GameModesUnlockManager::*lock)() const) {
        return !m_GameModesUnlockManager || (m_GameModesUnlockManager.get()->*lock)();
    };
    if (key == N::tasksScreenDailyTasksTab) {
        if (const auto tasks = FindScreen(kTasksScreen).As<TasksScreen>())
            tasks->ShowDailyTasksAfterDownload().Forget();
        else
            ShowScreenNamed(kTasksScreen);
    } else if (key == N::raidsScreen) {
        if (locked(&GameModesUnlockManager::isRaidsLocked))
            Engine::Log::Info("OpenCorrectScreen Raids are locked ATM.");
        else
            ShowScreenNamed(kRaidScreen);
    } else if (key == N::freeSpin || key == N::alienGift || key == N::freeGold || key == N::shopScreenCrateTab) {
        ShowShopFor(key);
    } else if (key == N::holidayArenaScreen) {
        // The order matters: the manager is tested before its data is read.
        if (locked(&GameModesUnlockManager::isEventsLocked) || !m_HolidayArenaManager ||
            !m_HolidayArenaManager->data()->isHolidayArenaActive())
            Engine::Log::Info("OpenCorrectScreen Regular events are locked or Holiday Arena is not active ATM.");
        else
            ShowScreenNamed(kHolidayArenaScreen);
    } else if (key == N::powerFight) {
        if (!m_PowerFight || !m_PowerFight->isInAlliance())
            Engine::Log::Info("Power Fight not available, because player is not in Alliance.");
        else
            ShowScreenNamed(kPowerFightScreen);
    } else if (key == N::darkZoneScreen) {
        if (locked(&GameModesUnlockManager::isDarkZoneLocked))
            Engine::Log::Info("OpenCorrectScreen Dark Zone is locked ATM.");
        else
            ShowScreenNamed(kDarkZoneScreen);
    } else if (key == N::selectHeroesScreen) {
        ShowScreenNamed(kHeroSelectScreen);
    } else if (key == N::missionScreen) {
        ShowScreenNamed(kCampaignScreen);
    } else if (key == N::dailyOpsScreen) {
        if (locked(&GameModesUnlockManager::isDailyOpsLocked))
            Engine::Log::Info("OpenCorrectScreen Daily Ops are locked ATM.");
        else
            ShowScreenNamed(kDailyOpsScreen);
    } else if (key == N::profileDialogInboxTab) {
        if (const auto dialog = Reference<ProfileDialog>()->Value()) dialog->ShowDialog(ProfileDialog::kInboxTab);
    } else if (key == N::eventScreen) {
        if (locked(&GameModesUnlockManager::isEventsLocked)) {
            Engine::Log::Info("OpenCorrectScreen Regular events are locked ATM.");
        } else {
            // The one key that uses the argument, as the id of the event to show.
            ShowEventNamed(argument);
        }
    } else {
        // An unknown key changes no window; the idle check in OpenCorrectScreen can still bring
        // the hub.
        Engine::Log::Warning("OpenCorrectScreen did not found prefix {} in switch", key);
    }
}

Engine::Ref<Tarnwick::Core::GUIScreen> Menu::FindScreen(std::string_view className) const {
    const Engine::TypeInfo* type = Engine::Types::Find(className);
    if (!type) return {};
    // Looks at the direct children of the menu only and takes the first that carries the
    // component; a window nested deeper is not found.
    for (size_t i = 0; i < transform().childCount(); ++i)
        if (auto window = transform().GetChild(i).gameObject().GetComponent(*type))
            return window.As<Tarnwick::Core::GUIScreen>();
    return {};
}

bool Menu::ShowDialogNamed(std::string_view className) {
    if (const Engine::TypeInfo* type = Engine::Types::Find(className))
        for (size_t i = 0; i < transform().childCount(); ++i)
            if (auto dialog =
                    transform().GetChild(i).gameObject().GetComponent(*type).As<Tarnwick::Core::GUIDialog>()) {
                m_GuiModule->ShowDialog(dialog);
                return true;
            }
    Engine::Log::Info("Menu: the dialog {} is not built yet", className);
    return false;
}

void Menu::ShowEventNamed(const std::string& eventId) {
    // Without an events screen the id is dropped and ShowScreenNamed logs the class and shows the
    // hub.
    if (const auto events = FindScreen(kEventsScreen).As<EventsScreen>()) return events->ShowEvent(eventId);
    ShowScreenNamed(kEventsScreen);
}

void Menu::ShowScreenNamed(std::string_view className) {
    if (auto screen = FindScreen(className)) {
        // The events screen chooses its own tab.
        if (const auto events = screen.As<EventsScreen>()) return events->ShowScreen();
        m_GuiModule->ShowScreen(screen);
        return;
    }
    Engine::Log::Info("Menu: the screen {} is not built yet; showing the game modes", className);
    ShowGameModesScreen();
}

void Menu::ShowShopFor(const std::string& key) {
    const auto shop = FindScreen(kShopScreen).As<ShopScreen>();
    // Goes through ShowScreenNamed for its fallback, the log line and the hub, since no tab can be
    // chosen without the shop.
    if (!shop) return ShowScreenNamed(kShopScreen);
    if (key == NavigationStrings::freeSpin)
        shop->ShowExchangeShop(ShopAccessFrom::Rest);
    else if (key == NavigationStrings::alienGift)
        shop->ShowOffersShop(ShopAccessFrom::Rest);
    else if (key == NavigationStrings::freeGold)
        shop->ShowGoldShop(ShopAccessFrom::Rest);
    else
        shop->ShowCrateShop(ShopAccessFrom::Rest);
}

void Menu::ShowGameModesScreen() {
    // Does nothing when the hub is not found. It must not call ShowScreenNamed for that case,
    // which falls back on this method and would recurse without end.
    if (auto screen = FindScreen("Kelvo::GameModesScreen")) m_GuiModule->ShowScreen(screen);
}

void Menu::OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& event) {
    if (!m_EndScreensGuiManager) return;
    // An event without a mission has no result to show, so it is logged as an error and the player
    // gets the campaign screen.
    if (event && event->mission) {
        Engine::Log::Info("Menu EndGameProcessed: {}", event->mission->missionName());
        m_EndScreensGuiManager->ShowEndScreen(event->mission);
    } else {
        Engine::Log::Error("Menu Missing mission. Showing campaign screen");
        m_EndScreensGuiManager->ShowCampaignScreen();
    }
}

void Menu::OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    OnGetPlayerDataAfterAFrame().Forget();
}

Engine::Task<> Menu::OnGetPlayerDataAfterAFrame() {
    // The windows change one frame after the reply, not inside the handler that received it. If
    // neither overlay is up by then, the reply leaves the windows alone.
    co_await Engine::Wait::NextFrame();
    // The start-up's, a re-login's or the way back online's reply: the menu opens under the loading overlay.
    if (isLoadingOverlayShown()) {
        co_await OpenCorrectScreen();
        co_return;
    }
    // A refresh waited behind the ring: the ring goes and everything shown is drawn again from the new data.
    if (const auto waiting = ShownWaitingOverlay()) {
        m_GuiModule->HideOverlay(waiting);
        m_GuiModule->ReinitializeGui();
    }
}

void Menu::OnNotificationSetupDenied(const Engine::Ref<NotificationSetupDenied>&) {
    if (const auto dialog = Reference<NotificationsDeniedDialog>()->Value())
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void Menu::OnReLogin(const Engine::Ref<RelogEvent>& event) {
    // Only the start of a re-login brings the hub; the event that is not a start is ignored.
    if (!event || !event->isStart) return;
    ShowGameModesScreen();
    // The hub is already shown, so the pending request is dropped; otherwise the next Start would
    // show it again and hide all overlays.
    if (m_ScreenCache) m_ScreenCache->showGameModeScreen = false;
}

void Menu::OnNotificationClicked(const std::optional<std::string>& screenName) {
    // The word "null" serves the log only; an empty value is logged but opens nothing.
    const std::string name = screenName.value_or("null");
    // A tap that comes this early is not lost: the notification manager keeps the text, and
    // OpenCorrectScreen reads it from there after the player data has arrived.
    if (!m_GameLauncher || !m_GameLauncher->playerDataLoaded()) {
        Engine::Log::Info("OnNotificationClicked->{} was ignored as it will be resolved when client gets player data",
                          name);
        return;
    }
    Engine::Log::Info("OnNotificationClicked->{}", name);
    if (screenName) OpenCorrectScreen().Forget();
}

// Acts on the start of a refresh only; an event with started false closes no dialog.
void Menu::OnPlayerDataRefreshed(const Engine::Ref<PlayerDataRefresh>& event) {
    // The dialogs show the data about to be replaced; an error still waiting for its answer stays.
    if (event && event->started && m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
}

}  // namespace Kelvo
