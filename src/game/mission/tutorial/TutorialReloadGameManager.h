#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Disposable.h"
#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Kelvo {

class ReloadingMiniGame;
class ReloadingMinigameConfig;
class ReloadingMinigameGui;
class TimeScaler;
class TutorialMissionSettings;
class WeaponFireSetup;
class Zombie;

/// Teaches the active reload in the first campaign mission. When the magazine runs low the fight stands still and
/// the guide asks for a reload; this lesson then drives the reload bar itself, holds it in the middle of the gold
/// zone until the player taps, and lets the fight go on. For the rest of the mission every reload keeps its timing,
/// and the second and third run in slow motion while the bar crosses the zone.
class TutorialReloadGameManager : public TutorialGameManagerBase {
public:
    static constexpr int reloadTutorialMissionNumber = 1;

    static void Describe(Engine::Type<TutorialReloadGameManager>& type) {
        type.Name("Kelvo::TutorialReloadGameManager")
            .Base<TutorialGameManagerBase>()
            .Field("m_TutorialSettings", &TutorialReloadGameManager::m_TutorialSettings)
            .Field("m_ReloadingSetup", &TutorialReloadGameManager::m_ReloadingSetup)
            .Field("m_RemainingAmmoTutorialStart", &TutorialReloadGameManager::m_RemainingAmmoTutorialStart);
    }
    void Construct(Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                   Engine::Optional<Engine::Ref<ReloadingMiniGame>> reloadingMiniGame);

    std::string tutorialId() const override;
    /// The reload bar's progress and remaining seconds while this lesson drives a reload.
    float TutorialReloadProgress();
    float TutorialReloadRemainingTime() const;
    int numberOfReloads() const { return m_NumberOfReloads; }

protected:
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    void InitTutorial() override;
    Engine::Task<> TutorialRoutine() override;
    void CleanUp() override;

private:
    void ReadCheckpoints();
    void ReloadingStarted();
    void ReloadingSuccess(bool perfectReload);
    void ReloadingFailed(int stage, bool pressed);
    void TakeOverReload();
    Engine::Task<> ReloadingRoutine();
    Engine::Task<> SlowedReloadingRoutine();
    Engine::Task<> UntilProgress(float progress);
    Engine::Task<> UntilResult();
    /// Stops the bar with its line at this progress until a result.
    void HoldBarAt(float progress);
    void RebaseClock();
    void SpeedupReload(float speedMult);
    void FreezeEnemies(bool freeze);
    void FreezeSpawned(const Engine::Ref<Zombie>& zombie);
    void DisableWingmen(bool disable);
    void StopMoving();
    void StartMoving();
    void EnableInput(bool enable);
    void IgnoreReloadTaps(bool ignore);
    void PulseZone(bool pulse);
    float ZoneMiddle() const;
    float ZoneStart() const;
    float clock() const;
    float fullReloadTime() const;

    Engine::Ref<TutorialMissionSettings> m_TutorialSettings;
    Engine::Ref<ReloadingMinigameConfig> m_ReloadingSetup;
    int32_t m_RemainingAmmoTutorialStart = 5;

    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<ReloadingMiniGame> m_ReloadingMiniGame;
    Engine::Ref<ReloadingMinigameGui> m_ReloadingMiniGameGui;
    Engine::Ref<WeaponFireSetup> m_WeaponSetup;
    std::optional<bool> m_ReloadResult;
    bool m_ReloadStarted = false;
    int m_NumberOfReloads = 0;
    bool m_Wingmen1Active = false;
    bool m_Wingmen2Active = false;
    bool m_Freeze = false;
    bool m_Subscribed = false;

    bool m_ReloadPause = false;
    float m_ReloadTimeRemaining = 0;
    float m_ReloadedOn = 0;
    float m_SpeedupConst = 1;
    int32_t m_ReloadAmmoBonus = 0;
};

}  // namespace Kelvo
