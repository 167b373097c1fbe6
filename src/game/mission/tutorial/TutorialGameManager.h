#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tasks/RoutineSet.h"
#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}

namespace Kelvo {

class GameController;
class GameLauncher;
class KelvoGameManager;
class TutorialAimOverlay;
class TutorialMissionSettings;
class TutorialTargetOverlay;
class WeaponBase;
class Zombie;

/// The script of the first mission: it teaches aiming by dragging the thumb while the first group stands frozen,
/// lets the weapon fire on its own through the second checkpoint, and has the leader's ability used against a
/// frozen crowd at the third; then the survivors die and the mission is won. The player cannot die or run dry.
/// A player whose data already count the mission done is sent through at once.
class TutorialGameManager : public TutorialGameManagerBase {
public:
    static void Describe(Engine::Type<TutorialGameManager>& type) {
        type.Name("Kelvo::TutorialGameManager")
            .Base<TutorialGameManagerBase>()
            .Field("m_TutorialSettings", &TutorialGameManager::m_TutorialSettings);
    }
    void Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> kelvoGameManager,
                   Engine::Optional<Engine::Ref<GameController>> gameController,
                   Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                   Engine::Optional<Engine::Ref<TutorialAimOverlay>> tutorialAimOverlay,
                   Engine::Optional<Engine::Ref<TutorialTargetOverlay>> tutorialTargetOverlay);

    std::string tutorialId() const override;
    Engine::Task<> InitAsync() override;

    /// The mean position of the aliens' bodies, the world origin for none.
    static Engine::Vector3 GetCenterPoint(const std::vector<Engine::Ref<Zombie>>& zombies);
    static int32_t AliveCount(const std::vector<Engine::Ref<Zombie>>& zombies);
    const Engine::Ref<TutorialMissionSettings>& settings() const { return m_TutorialSettings; }
    void settings(Engine::Ref<TutorialMissionSettings> value) { m_TutorialSettings = std::move(value); }
    bool gameStarted() const { return m_GameStarted; }

protected:
    void CleanUp() override;
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    Engine::Task<> TutorialRoutine() override;
    void InitTutorial() override;

private:
    Engine::Task<> FirstCheckpoint();
    Engine::Task<> SecondCheckpoint();
    Engine::Task<> ThirdCheckpoint();
    Engine::Task<> ShowSecondShootingHint();
    Engine::Task<> HideFirstHintLater(float seconds);
    Engine::Task<> WaitForWeaponFire();
    Engine::Task<> KeepWeaponInAimState();
    Engine::Task<> ShowFingerDrag(std::function<bool()> shouldHide, std::function<bool()> shouldTerminate);
    Engine::Task<> AimNearEnemies();
    Engine::Task<> FinishMissionRoutine();
    void OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnWeaponFired(WeaponBase* weapon, Engine::Vector3 position);
    void FreezeEnemies(bool freeze);
    void KillSurvivors();
    bool CheckpointDone(size_t index) const;
    void ShowAimOverlay(bool show);
    void ShowTargetOverlay(bool show);
    const std::vector<Engine::Ref<Zombie>>& aliens() const;

    Engine::Ref<TutorialMissionSettings> m_TutorialSettings;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<GameController> m_GameController;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<TutorialAimOverlay> m_TutorialAimOverlay;
    Engine::Ref<TutorialTargetOverlay> m_TutorialTargetOverlay;
    Engine::Disposable m_GetPlayerDataEvent;
    Engine::Routine m_KeepAim;
    Engine::Routine m_FirstHintHide;
    Engine::Routine m_SecondHint;
    Engine::Ref<WeaponBase> m_FiredWeapon;
    bool m_GameStarted = false;
    // Shared by the script and the routines beside it, so that each reads the state the others left.
    bool m_ShowFinger = false;
    bool m_WeaponFired = false;
    bool m_FinishingForcefully = false;
};

}  // namespace Kelvo
