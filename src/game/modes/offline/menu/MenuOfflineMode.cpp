/*
 * Drives the offline menu scene: music, reflections and the choice between the offline map and the
 * end screen. The end of a mission and Start may come in either order, so each leaves a flag for
 * the other, and whichever comes second opens the end screen. A coroutine then waits until that
 * screen is no longer busy and lifts the loading cover. On destruction the music position goes
 * back to the sounds manager, where the next Start picks it up.
 */
#include "game/modes/offline/menu/MenuOfflineMode.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/LightingSettings.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/offline/endscreen/OfflineModeEndScreen.h"
#include "game/modes/offline/screen/OfflineModeScreen.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(MenuOfflineMode);

void MenuOfflineMode::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay) {
    m_EventAggregator = std::move(eventAggregator);
    m_SoundsManager = std::move(soundsManager.value);
    m_SeamlessLoadingOverlay = std::move(seamlessLoadingOverlay.value);
    m_Screen = Reference<OfflineModeScreen>();
    m_EndScreen = Reference<OfflineModeEndScreen>();
    // A repeated Construct renews the references but must not subscribe again, or one mission end
    // would be handled twice.
    if (m_ConnectedEvents) return;
    m_ConnectedEvents = true;
    m_Disposables.Add(m_EventAggregator->Subscribe<EndGameProcessedEvent>(this, &MenuOfflineMode::OnEndGameProcessed));
}

void MenuOfflineMode::Start() {
    GUIMenu::Start();
    m_Started = true;
    if (!m_ReflectionsCubeMap.key.empty()) Engine::LightingSettings::UseCustomReflection(m_ReflectionsCubeMap.key);
    if (m_SoundsManager && m_MenuMusic) m_SoundsManager->PlayMusic(m_MenuMusic, m_SoundsManager->menuMusicTime, true);
    // The mission end came before Start; returning here keeps the map from being opened as well.
    if (m_ShowingEndScreen) return ShowEndScreen();
    if (auto screen = m_Screen->Value()) m_GuiModule->ShowScreen(screen);
}

void MenuOfflineMode::OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& event) {
    // The cast yields null for a mission of another kind, whose end this menu ignores.
    const auto mission = event->mission.As<CampaignMissionOffline>();
    if (!mission) return;
    Engine::Log::Info("Menu EndGameProcessed: {}", mission->missionName());
    m_ShowingEndScreen = true;
    // Before Start the flag alone is set, and Start reads it.
    if (m_Started) ShowEndScreen();
}

void MenuOfflineMode::ShowEndScreen() {
    auto screen = m_EndScreen->Value();
    if (!screen) return;
    m_GuiModule->ShowScreen(screen);
    // Runs on its own across frames; the coroutine takes the screen by value and so holds its own
    // reference while it waits.
    UncoverWhenShown(screen).Forget();
}

Engine::Task<> MenuOfflineMode::UncoverWhenShown(Engine::Ref<Tarnwick::Core::GUIScreen> screen) {
    while (screen && screen->isBusy()) co_await Engine::Wait::NextFrame();
    if (m_SeamlessLoadingOverlay) m_GuiModule->HideOverlay(m_SeamlessLoadingOverlay.As<Tarnwick::Core::GUIOverlay>());
}

void MenuOfflineMode::OnDestroy() {
    m_Disposables.Clear();
    if (m_SoundsManager) m_SoundsManager->menuMusicTime = m_SoundsManager->GetMusicTime();
    GUIMenu::OnDestroy();
}

}  // namespace Kelvo
