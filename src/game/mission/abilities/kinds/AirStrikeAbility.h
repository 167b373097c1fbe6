#pragma once
#include <vector>

#include "engine/core/Random.h"
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Kelvo {

class AlienTargeting;
class Bomb;
class GameCamera;
class KelvoPool;

/// One bomb of a strike: where it lands and whether it is in the carpet's middle column.
struct AirStrikeTarget {
    Engine::Vector3 point{0};
    bool centre = false;
};

/// Drops a carpet of bombs on the biggest crowd in front of the player: the hero taps a phone, and once the
/// hands are ready the bombs fall one after another in random order, each from high above and behind its point.
/// The blasts never hurt the player's side and are credited to the ability.
template <class T>
class AirStrikeAbilityBase : public AbstractAbilityOf<T> {
public:
    static constexpr float m_SpawnHeight = 25;
    static constexpr float m_MaximalBombDistance = 15;

    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// The strike point for a camera at `cameraPosition`: the member nearest the centre of the biggest group,
    /// pushed out so that the carpet stays 1 m away; 15 m ahead, short of obstacles, without a group.
    Engine::Vector3 ChooseStrikePoint(Engine::Vector3 cameraPosition);
    /// The carpet's points around `end`, rows outer and columns inner, turned to face away from `start`.
    static std::vector<AirStrikeTarget> CarpetPoints(const AirStrikeAbilitySetupBase& setup, Engine::Vector3 start,
                                                     Engine::Vector3 end);
    const Engine::Ref<BombSetup>& bombSetup() const { return m_BombSetup; }
    float strikeDamage() const { return m_Damage; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    virtual void Setup(const Engine::Ref<IAbilityItem>& abilityItem);
    virtual void BombOnHit(Bomb* bomb, Engine::Vector3 position);

    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<BombSetup> m_BombSetup;
    float m_Damage = 0;

private:
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands, Engine::Vector3 start, Engine::Vector3 end);
    Engine::Task<> SpawnBombs(Engine::Vector3 start, Engine::Vector3 end);
};

/// The plain carpet of bombs.
class AirStrikeAbility : public AirStrikeAbilityBase<AirStrikeAbilitySetupBase> {
public:
    static void Describe(Engine::Type<AirStrikeAbility>& type) {
        type.Name("Kelvo::AirStrikeAbility").Base<AbstractAbility>();
    }
};

/// The napalm carpet: each bomb of the middle column also lights a burning puddle where it lands.
class AirStrikeNapalmAbility : public AirStrikeAbilityBase<AirStrikeAbilitySetupFire> {
public:
    static void Describe(Engine::Type<AirStrikeNapalmAbility>& type) {
        type.Name("Kelvo::AirStrikeNapalmAbility").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float burnTime() const { return m_Time; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    void Setup(const Engine::Ref<IAbilityItem>& abilityItem) override;
    void BombOnHit(Bomb* bomb, Engine::Vector3 position) override;

private:
    void PlaceFire(Engine::Vector3 position);

    float m_Time = 0;
};

}  // namespace Kelvo
