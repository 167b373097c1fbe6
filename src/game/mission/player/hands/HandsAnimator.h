#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kelvo {

class PlayerController;
class PlayerWeapon;
class ReloadingMiniGame;
class WeaponFireSetup;
class WeaponModel;

/// The first-person hands that hold the player's weapon: they kick on each shot, play the reload in the time it
/// has (faster after a good tap of the active reload, fumbling for the rest of it after a miss), grab the rescue
/// rope and fall with the player. The weapon model makes them and carries its model on `weaponModelParent`.
class HandsAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<HandsAnimator>& type) {
        type.Name("Kelvo::HandsAnimator")
            .Base<Engine::Component>()
            .Field("weaponModelParent", &HandsAnimator::m_WeaponModelParent)
            .Field("weaponMount", &HandsAnimator::m_WeaponMount)
            .Field("animator", &HandsAnimator::m_Animator)
            .Field("reloadingStartClip", &HandsAnimator::m_ReloadingStartClip)
            .Field("reloadingStartShortClip", &HandsAnimator::m_ReloadingStartShortClip)
            .Field("reloadingEndClip", &HandsAnimator::m_ReloadingEndClip)
            .Field("reloadingEndShortClip", &HandsAnimator::m_ReloadingEndShortClip)
            .Field("jamLongClip", &HandsAnimator::m_JamLongClip)
            .Field("jamClip", &HandsAnimator::m_JamClip)
            .Field("jamShortClip", &HandsAnimator::m_JamShortClip)
            .Field("leftArmRenderer", &HandsAnimator::m_LeftArmRenderer)
            .Method("PhoneClicked", &HandsAnimator::PhoneClicked)
            .Method("ForcePushReady", &HandsAnimator::ForcePushReady)
            .Method("GrenadeLauncherSpawn", &HandsAnimator::GrenadeLauncherSpawn)
            .Method("StimPackInjected", &HandsAnimator::StimPackInjected)
            .Method("HideMobilePhone", &HandsAnimator::HideMobilePhone)
            .Method("HideGrenadeLauncher", &HandsAnimator::HideGrenadeLauncher)
            .Method("StimPackHide", &HandsAnimator::StimPackHide)
            .Method("Fire", &HandsAnimator::Moment)
            .Method("Shell", &HandsAnimator::Moment)
            .Method("MagOut", &HandsAnimator::MagOut)
            .Method("MagIn", &HandsAnimator::MagIn)
            .Method("Bolt", &HandsAnimator::Bolt)
            .Method("MagSlap", &HandsAnimator::MagIn);
    }
    static constexpr float deathTotalDuration = 2.01f;
    static constexpr float deathEffectiveDuration = 1.608f;
    static constexpr float deathShockPhaseDuration = 0.6633f;

    void Init(const Engine::Ref<PlayerWeapon>& weapon, const Engine::Ref<PlayerController>& controller,
              const Engine::Ref<ReloadingMiniGame>& miniGame, const Engine::Ref<WeaponModel>& model);
    void Dispose();
    void WeaponJammed(float jamDuration, bool longJamAnimation);
    void RopeGrabAndHold();
    void StartDeathAnimation();

    // The hands' part in the abilities. Each routine plays its clip once the weapon is up and returns when the
    // clip is over; run it on these hands (`StartRoutine`) so that it ends with them. The ability takes effect
    // when a clip event raises `abilityIsReadyToStart`.
    Engine::Task<> ForceWave();
    Engine::Task<> UseMobilePhone();
    Engine::Task<> UseStimPack();
    /// Throws `loops` grenades, one per cycle of the throwing state.
    Engine::Task<> ThrowGrenade(int32_t loops);

    /// Where the weapon model hangs: the serialised mount, else the hands' bone of that name.
    Engine::Transform* weaponModelParent();
    Engine::Vector3 GetLeftHand();
    Engine::Transform& GetLeftHandFingerParent();
    Engine::Transform& GetLeftHandParent();
    /// The left arm's geometry: the serialised renderer's object, else the child "2_lp".
    Engine::Ref<Engine::GameObject> leftArm();

    bool hideAbilityAnimationPrefab = false;
    bool abilityIsReadyToStart = false;
    bool animationNotRequiresHandsOffset = false;

    // Clip events of the ability clips.
    void PhoneClicked() { abilityIsReadyToStart = true; }
    void ForcePushReady() { abilityIsReadyToStart = true; }
    void GrenadeLauncherSpawn() { abilityIsReadyToStart = true; }
    void StimPackInjected() { abilityIsReadyToStart = true; }
    void HideMobilePhone() { hideAbilityAnimationPrefab = true; }
    void HideGrenadeLauncher() { hideAbilityAnimationPrefab = true; }
    void StimPackHide() { hideAbilityAnimationPrefab = true; }
    /// The rifle clips mark the shot, the shell and the magazine's moments; the weapon plays the shot's own flash
    /// and shell, so the hands take those as they come, and sound the magazine and the bolt on theirs.
    void Moment() {}
    void MagOut();
    void MagIn();
    void Bolt();

private:
    void OnDestroy() override { Dispose(); }
    Engine::SceneAnimator* animator();
    Engine::Transform& Find(const char* name);
    float Length(const std::string& clip);
    void ForceSwitchReset();
    void OnReloadStart(WeaponFireSetup* setup);
    void OnSpeedUpCompleted(bool perfect);
    void StartReloadEnd(bool isShort);
    void OnInstantReload(bool perfect);
    void OnFired();
    void ReleaseLeftHand();
    Engine::Task<> StartReloadEndLater(float seconds, bool isShort);
    Engine::Task<> PlayAbility(std::string trigger, std::string state, bool pinLeftHand, bool keepHandsInPlace);
    /// Whether layer 0 plays the state of this short name; true without an animator, so no wait hangs.
    bool InState(const std::string& name, bool inside = true);
    /// The weapon is raised and aiming or shooting.
    bool WeaponIsUp();
    void FixLeftHand(bool fixed);

    Engine::Ref<Engine::Transform> m_WeaponModelParent;
    std::string m_WeaponMount = "Weapon";
    Engine::Ref<Engine::SceneAnimator> m_Animator;
    std::string m_ReloadingStartClip = "reload_start";
    std::string m_ReloadingStartShortClip = "reload_start_short";
    std::string m_ReloadingEndClip = "reload_end";
    std::string m_ReloadingEndShortClip = "reload_end_short";
    std::string m_JamLongClip = "jam_long";
    std::string m_JamClip = "jam";
    std::string m_JamShortClip = "jam_short";
    Engine::Ref<Engine::SkinnedMeshRenderer> m_LeftArmRenderer;

    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
    Engine::Ref<WeaponFireSetup> m_FireSetup;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ReloadingMiniGame> m_MiniGame;
    Engine::Weak<WeaponModel> m_WeaponModel;
    Engine::Routine m_ReloadEndStarterCoroutine;
    bool m_HasReloadEnd = false;
    uint32_t m_ReloadsStarted = 0;
};

}  // namespace Kelvo
