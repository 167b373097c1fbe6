#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kelvo {

class BulletFollowCamera;
class EffectAndAnimationManager;
class MissionModes;

/// Teaches the sniper's shot in the second campaign mission: the enemies freeze a few seconds in, the guide asks
/// the player to hold the thumb to zoom and to release on a target, and the fight goes on once the shot is off.
/// Meanwhile the player cannot die, the wingmen hold fire, the mission clock stands and no barrel can be set off.
class TutorialSniperGameManager : public TutorialGameManagerBase {
public:
    static constexpr int sniperTutorialMissionNumber = 2;

    static void Describe(Engine::Type<TutorialSniperGameManager>& type) {
        type.Name("Kelvo::TutorialSniperGameManager")
            .Base<TutorialGameManagerBase>()
            .Field("m_DelayBeforeFreeze", &TutorialSniperGameManager::m_DelayBeforeFreeze);
    }
    void Construct(Engine::Optional<Engine::Ref<MissionModes>> missionModes,
                   Engine::Optional<Engine::Ref<EffectAndAnimationManager>> effectManager,
                   Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletFollowEffect);

    std::string tutorialId() const override;

protected:
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    Engine::Task<> TutorialRoutine() override;

private:
    void Prepare();
    void Restore();
    std::function<bool()> GetWeaponFireDetectionFunction();
    template <class F>
    void ForEachTimer(F&& action) const;
    void StopMissionEndTimer();
    void RestartMissionEndTimer();
    void AllowWeaponUnZoom(bool allow);
    void DisableBarrels();
    void ReenableBarrels();
    void FreezeEnemies(bool freeze);
    bool IsAiming() const;
    bool AutoplayByDefault() const;

    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<BulletFollowCamera> m_BulletFollowEffect;
    float m_DelayBeforeFreeze = 7;
    std::vector<Engine::Weak<Engine::Collider>> m_BarrelColliders;
    bool m_Wingmen1Enabled = false;
    bool m_Wingmen2Enabled = false;
    int32_t m_KillCountToTrigger = 2;
};

}  // namespace Kelvo
