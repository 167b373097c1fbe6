#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {
class EventAggregator;
class IGetDataServerAction;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndGameProcessedEvent;
class OfflineModeEndScreen;
class OfflineModeScreen;
class SeamlessLoadingOverlay;

/// The window menu of the offline menu scene: it plays the menu music on from where it stopped, opens the offline
/// map and shows the offline end screen after an offline mission.
class MenuOfflineMode : public Tarnwick::Core::GUIMenu {
public:
    static void Describe(Engine::Type<MenuOfflineMode>& type) {
        type.Name("Kelvo::MenuOfflineMode")
            .Base<Tarnwick::Core::GUIMenu>()
            .Field("m_MenuMusic", &MenuOfflineMode::m_MenuMusic)
            .Field("m_ReflectionsCubeMap", &MenuOfflineMode::m_ReflectionsCubeMap);
    }
    /// Subscribes here, not at start, so that a mission end processed while the scene loads is not missed.
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {},
                   Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay = {});

    bool showingEndScreen() const { return m_ShowingEndScreen; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& event);
    void ShowEndScreen();
    /// The mission's end covered the swap back with the seamless cover; it lifts once the end screen stands.
    Engine::Task<> UncoverWhenShown(Engine::Ref<Tarnwick::Core::GUIScreen> screen);

    Tarnwick::Core::SoundsManager::Sound m_MenuMusic;
    Engine::AssetReference m_ReflectionsCubeMap;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<SeamlessLoadingOverlay> m_SeamlessLoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeScreen>> m_Screen;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeEndScreen>> m_EndScreen;
    Engine::DisposableBag m_Disposables;
    bool m_ShowingEndScreen = false;
    bool m_Started = false;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
