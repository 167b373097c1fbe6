#pragma once
#include <vector>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/weapons/ammo/MissileSetup.h"

namespace Kelvo {

class AlienTargeting;
class IMission;
class IWeapon;
class KelvoPool;
class Missile;

/// Launches a volley of guided missiles from beside the view after the hero taps a phone. A salvo leaves at
/// once and is shared out among the groups in view, one missile kept back for the crowd at the player's feet; a
/// barrage leaves one missile after another at one target. Missiles never hurt the player's side.
class RocketAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<RocketAbility>& type) { type.Name("Kelvo::RocketAbility").Base<DamageAbility>(); }
    /// Where missiles leave, in camera space; x is mirrored for a launch on the left.
    static constexpr Engine::Vector3 m_SpawnOffset{1, 0.25f, 0};
    /// The smallest distance a smoke rate is worked out from: a missile launched at a target touching it would
    /// otherwise get an endless one.
    static constexpr float kLeastRateDistance = 0.5f;

    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// The launch offset in camera space of the missile of that index: right of the view when the start side plus
    /// the index is even, left otherwise.
    static Engine::Vector3 LaunchOffset(int startSide, int index);
    /// The fan turn, in degrees about the vertical, of the salvo missile of that index.
    static float FanTurn(float angle, int index);
    /// The smoke-trail rate of a missile that flies that far.
    static float TrailRate(float distance);

    const Engine::Ref<MissileSetup>& missileSetup() const { return m_MissileSetup; }
    int forcedStartSide() const { return m_ForcedStartSide; }
    size_t missilesInFlight() const { return m_Missiles.size(); }

protected:
    Engine::Task<> LoadResourcesAsync() override;

private:
    void OnDestroy() override { m_Missiles.clear(); }
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);
    Engine::Task<> FireMissiles();
    void FireSalvo(int startSide, const Engine::Ref<IWeapon>& weapon);
    Engine::Ref<Missile> Place(int startSide, int index, float fanTurn);
    void KeepTrack(const Engine::Ref<Missile>& missile);
    void OnMissileCompleted(Missile* missile);

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<MissileSetup> m_MissileSetup;
    Engine::Ref<IMission> m_Mission;
    Engine::Ref<RocketAbilitySetup> m_AbilitySetup;
    float m_Angle = 0;
    Engine::Vector3 m_Scale{1, 1, 1};
    int m_ForcedStartSide = -1;
    std::vector<Engine::Ref<Missile>> m_Missiles;
};

}  // namespace Kelvo
