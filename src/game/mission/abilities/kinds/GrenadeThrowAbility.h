#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/weapons/ammo/GrenadeSetups.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Kelvo {

class AlienTargeting;
class GameCamera;
class GrenadeLauncher;
class KelvoPool;

/// Where thrown abilities aim and launch from, shared by the grenades and the pipe bomb. The target is one of the
/// enemies pressing on the player when more than four stand within 7 m, else the member nearest the centre of the
/// strongest group in view.
class ThrowAiming {
public:
    /// Logged when nothing was found to throw at.
    static constexpr const char* kNoTargetLine = "GrenadeAbility Grenade: didnt found target to shoot at!";
    /// The default layer and all obstacles.
    static constexpr uint32_t kObstacleMask = 8449;

    static Engine::Ref<DestroyableObject> ChooseTarget(const PlayerController& player, AlienTargeting& targeting,
                                                       const Engine::Transform& camera, float fireAngle);
    /// Where a throw leaves: the muzzle of the launcher in the hand, else the hero's throw point.
    static Engine::Vector3 LaunchPoint(const GrenadeLauncher* launcher, const Engine::Transform* throwPoint,
                                       const Engine::Transform& camera);
    /// (aim, launch): aim at `aimPoint`, or ahead of the camera by its pitch when there is none; a wall within 3 m
    /// of the launch point moves the launch 0.3 m right of the camera.
    static std::pair<Engine::Vector3, Engine::Vector3> GetShootLine(std::optional<Engine::Vector3> aimPoint,
                                                                    Engine::Vector3 launch,
                                                                    const Engine::Transform& camera);
};

/// Lobs one or more grenades at the enemies with a launcher in the left hand: the first at the aim point, the
/// others in mirrored pairs about it, 0.3 s apart, all from the same launch point.
template <class TGrenadeSetup, class TAbilitySetup>
class GrenadeThrowAbilityOf : public DamageAbility {
public:
    static constexpr float kAnimationDelay = 0.65f;
    static constexpr float kDelayBetweenGrenades = 0.3f;

    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    const Engine::Ref<TGrenadeSetup>& grenadeSetup() const { return m_GrenadeSetup; }
    /// The throws' aim points about `aim` with a given scatter radius, for a count of grenades.
    static std::vector<Engine::Vector3> ScatterPoints(Engine::Vector3 aim, float spreadRadius, int32_t count);

protected:
    Engine::Task<> LoadResourcesAsync() override;
    virtual Engine::Ref<TGrenadeSetup> CreateGrenadeSetup(const Engine::Ref<IAbilityItem>& abilityItem) = 0;
    virtual void FireGrenade(Engine::Vector3 to, Engine::Vector3 from) = 0;
    void ThrowGrenade(Engine::Vector3 to, Engine::Vector3 from);
    Engine::Vector3 GetLaunchPoint() const;
    void FillCommonSetup(TGrenadeSetup& setup) const;

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Weak<Engine::Transform> m_ThrowPoint;
    Engine::Ref<GrenadeLauncher> m_GrenadeLauncher;
    Engine::Ref<TGrenadeSetup> m_GrenadeSetup;
    Engine::Ref<TAbilitySetup> m_AbilitySetup;

private:
    Engine::Task<> PrepareForThrowAbilityAnimation();
    Engine::Task<> ThrowingGrenades(float delay, float delayBetweenGrenades, Engine::Routine hands);
};

/// Throws explosive grenades.
class GrenadeThrowAbility : public GrenadeThrowAbilityOf<ExplosiveGrenadeSetup, GrenadeThrowAbilitySetup> {
public:
    static void Describe(Engine::Type<GrenadeThrowAbility>& type) {
        type.Name("Kelvo::GrenadeThrowAbility").Base<DamageAbility>();
    }

protected:
    Engine::Ref<ExplosiveGrenadeSetup> CreateGrenadeSetup(const Engine::Ref<IAbilityItem>& abilityItem) override;
    void FireGrenade(Engine::Vector3 to, Engine::Vector3 from) override;
};

/// Throws fire bombs that leave burning patches.
class MolotovThrowAbility : public GrenadeThrowAbilityOf<MolotovGrenadeSetup, MolotovThrowAbilitySetup> {
public:
    static void Describe(Engine::Type<MolotovThrowAbility>& type) {
        type.Name("Kelvo::MolotovThrowAbility").Base<DamageAbility>();
    }

protected:
    Engine::Ref<MolotovGrenadeSetup> CreateGrenadeSetup(const Engine::Ref<IAbilityItem>& abilityItem) override;
    void FireGrenade(Engine::Vector3 to, Engine::Vector3 from) override;
};

/// Throws one beeping bomb among the enemies; the walkers near it gather at it until it goes off.
class PipeBombAbility : public AbstractAbilityOf<PipeBombAbilitySetup> {
public:
    static void Describe(Engine::Type<PipeBombAbility>& type) {
        type.Name("Kelvo::PipeBombAbility").Base<AbstractAbility>();
    }
    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    Engine::Ref<PipeBombGrenadeSetup> CreateGrenadeSetup() const;

protected:
    Engine::Task<> LoadResourcesAsync() override;

private:
    bool AtLeastOneZombieIsVisible() const;
    Engine::Task<> PrepareForThrowAbilityAnimation();
    Engine::Task<> ThrowingGrenades(float delay, Engine::Routine hands);
    Engine::Vector3 GetLaunchPoint() const;

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Weak<Engine::Transform> m_ThrowPoint;
    Engine::Ref<GrenadeLauncher> m_GrenadeLauncher;
    float m_Damage = 0;
    float m_Time = 0;
};

}  // namespace Kelvo
