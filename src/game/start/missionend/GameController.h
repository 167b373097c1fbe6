/*
 * Funnels the ways a mission can finish into one call: forfeiting and skipping the tutorial both
 * go through `EndGame`, which takes a result state and a flag for camera effects. A single finish
 * flag, false at first, is the shared state, and `isMissionRunning` is its inverse. Callbacks in a
 * public list receive the result state, while a separate event object carries the figures of the
 * mission. The end sounds are described to the type system by name, and the collaborators come in
 * through `Construct`.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/runtime/GameFinishState.h"

namespace Engine {
class EventSystem;
}

namespace Tarnwick::Core {
class GUIModule;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BulletWeaponBase;
class WeaponBase;
class EffectAndAnimationManager;
class EndController;
class ScoreManager;
class GameEndScreen;
class HudCamera;
class IMission;
class KelvoGameManager;
class MissionSetting;
class MissionStartedEvent;
class PauseManager;
class PlayerController;
class PlayerInput;
class TimeScaler;

/// Ends the running mission on the device, exactly once: it stops the music, plays the win or lose sound, queues
/// the end effects, shows the end screen and publishes the end events that the game modes turn into their
/// end-of-mission requests.
class GameController : public Tarnwick::Core::GameManager {
public:
    /// What the end of a mission tells analytics and achievements.
    class MissionEndEventData : public Engine::Object {
    public:
        static void Describe(Engine::Type<MissionEndEventData>& type) {
            type.Name("Kelvo::GameController::MissionEndEventData");
        }
        Engine::Ref<IMission> mission;
        Engine::Ref<PlayerController> player;
        // The defaults from here on mean that an event object nobody has filled in reads as a lost
        // mission of zero length with no abilities used.
        float duration = 0;
        bool win = false;
        int32_t abilityUsedLeader = 0;
        int32_t abilityUsedWingmen1 = 0;
        int32_t abilityUsedWingmen2 = 0;
        float autoplayDuration = 0;
        Engine::Ref<MissionSetting> missionSettings;
    };

    static constexpr int kEndSoundLayer = 11;

    // The strings are the names under which the type system knows the sound members, so they are
    // separate from the C++ names and need not follow a renamed member.
    static void Describe(Engine::Type<GameController>& type) {
        type.Name("Kelvo::GameController")
            .Base<Tarnwick::Core::GameManager>()
            .Field("winSound", &GameController::m_WinSound)
            .Field("winFocusLastKillSound", &GameController::m_WinFocusLastKillSound)
            .Field("loseSound", &GameController::m_LoseSound);
    }
    // The score manager is the one argument with a default, so this manager can be built where
    // there is none.
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<EndController> endController,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<PlayerInput> playerInput,
                   Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoGameManager> kelvoGameManager,
                   Engine::Ref<TimeScaler> timeScaler, Engine::Ref<EffectAndAnimationManager> effectManager,
                   Engine::Ref<PauseManager> pauseManager, Engine::Ref<GameEndScreen> gameEndScreen,
                   Engine::Optional<Engine::Ref<ScoreManager>> scoreManager = {});
    Engine::Task<> InitAsync() override;

    void EndGame(GameFinishState state, bool playCameraEffects);
    void Forfeit() { EndGame(GameFinishState::Forfeit, true); }
    // Passes the same arguments as a won mission with camera effects, so from `EndGame` on a
    // skipped tutorial cannot be told from a real win.
    void SkipTutorial() { EndGame(GameFinishState::Win, true); }
    // Says only that the mission has not ended: the flag starts false, so this is already true
    // before the mission has started.
    bool isMissionRunning() const { return !m_GameFinished; }

    /// Told last in `EndGame`.
    std::vector<std::function<void(GameFinishState)>> missionEnded;

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    bool HasFocusLastKill() const;
    Engine::Ref<MissionEndEventData> CollectEndData(GameFinishState state) const;
    void PlayEndSound(GameFinishState state, bool focusLastKill);
    void QueueEndEffects(GameFinishState state);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnGameEndWeaponFired(WeaponBase* weapon, Engine::Vector3 position);
    void PlayShotSound(const WeaponBase& weapon, bool stopLayer);
    void OnPauseChanged(bool paused);
    void SwitchUiInput(bool on);

    Engine::Ref<Tarnwick::Core::SoundEntry> m_WinSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_WinFocusLastKillSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_LoseSound;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<EndController> m_EndController;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PlayerInput> m_PlayerInput;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<KelvoGameManager> m_KelvoManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<GameEndScreen> m_GameEndScreen;
    Engine::Ref<ScoreManager> m_ScoreManager;
    // Held weakly, so this manager does not keep the event system alive and must expect it to be
    // gone.
    Engine::Weak<Engine::EventSystem> m_EventSystem;
    bool m_GameFinished = false;
    Engine::Ref<BulletWeaponBase> m_Weapon;
};

}  // namespace Kelvo
