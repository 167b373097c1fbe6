#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class AbilitySetup;
class GrenadeLauncher;
class HandsAnimator;
class HeroController;
class KelvoPool;
class PlayerController;

/// Plays the first-person hands' part of an ability: the held object goes into the left hand, the weapon stays
/// raised while the hands are busy, and the hands' clip runs to its end. Only the player's own abilities animate;
/// a wingman's, or one used while the weapon reloads, plays nothing.
class AbilityAnimations : public Engine::Object {
public:
    AbilityAnimations(const Engine::Ref<HeroController>& heroController, Engine::Ref<KelvoPool> pool);

    Engine::Task<> RunMobilePhoneAnimation(Engine::Ref<AbilitySetup> setup, std::string spriteName);
    Engine::Task<> RunGrenadeLauncherAnimation(int32_t grenadeAmount, Engine::Ref<GrenadeLauncher> grenadeLauncher);
    Engine::Task<> RunStimPackAnimation(Engine::Ref<AbilitySetup> setup);
    Engine::Task<> RunForceWaveAnimation();

    /// The player and a weapon that is not reloading.
    bool AnimationCanBePlayed() const;
    /// The hands of the player's weapon, or none.
    static Engine::Ref<HandsAnimator> HandsOf(const PlayerController& player);
    const Engine::Ref<PlayerController>& player() const { return m_PlayerController; }

private:
    void HoldUp(bool hold) const;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<KelvoPool> m_KelvoPool;
};

}  // namespace Kelvo
