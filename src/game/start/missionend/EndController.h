#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class SceneInitializedEvent;
}

namespace Kelvo {

class EffectAndAnimationManager;
class MissionEndedOnServerEvent;
class MissionManager;
class PlayerManager;

/// Carries the player from a finished mission back to the menu. It stays loaded while the game scene is swapped
/// for the menu scene: it tells the end screen when to fade into the seamless loading, and once both the server's
/// answer for the mission and the menu scene are there it restarts the player-data check and publishes
/// `EndGameProcessedEvent`, on which the menu shows the mode's end screen.
class EndController : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EndController>& type) {
        type.Name("Kelvo::EndController").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerManager> playerManager);
    Engine::Task<> InitAsync() override;

    /// Waits for a fresh server answer and menu, and for the end effects before the seamless loading.
    void WaitForEndGameServerResponse(Engine::Ref<EffectAndAnimationManager> effectManager);
    /// The end screen's skip button.
    void SkipRequested() { FadeInSeamlessLoading.Raise(); }
    void StopGameEndEffects(const Engine::Ref<EffectAndAnimationManager>& effectManager);
    void DestroysGameSceneAndLoadsMenuScene();
    /// Forgets the server's answer; offline mode calls it when it switches back online.
    void Reset() { m_ServerResponded = false; }

    Engine::Event<> FadeInSeamlessLoading;

private:
    Engine::Task<> CheckGameEndEffects(Engine::Ref<EffectAndAnimationManager> effectManager);
    Engine::Task<> LoadMenuScene();
    void OnMissionEndCompletedOnServer(const Engine::Ref<MissionEndedOnServerEvent>& args);
    void OnSceneLoadedEvent(const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>& e);
    void CheckBothArrived();

    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    bool m_ShowEndScreen = false;
    bool m_ServerResponded = false;
    bool m_MenuLoaded = false;
};

}  // namespace Kelvo
