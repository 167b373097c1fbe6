#pragma once
#include <vector>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class AlienTargeting;
class LightningStrike;
class ZombieSpawner;

/// A chain of lightning: the bolt strikes the enemy nearest the player, then jumps every 0.2 s to the next
/// nearest, each struck once with an electric hit of the hero's element, up to the setup's count.
class ZappaAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<ZappaAbility>& type) { type.Name("Kelvo::ZappaAbility").Base<DamageAbility>(); }
    static constexpr float kJumpSeconds = 0.2f;

    void Construct(Engine::Ref<Engine::Container> container) { m_DiContainer = std::move(container); }
    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// The enemies of the clusters about the player, nearest first by their own place.
    std::vector<Engine::Ref<DestroyableObject>> ChainTargets() const;
    const Engine::Ref<LightningStrike>& lightningStrike() const { return m_LightningStrike; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Task<> StrikeWhenReady(Engine::Routine hands);
    Engine::Task<> LightningStrikeChain();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ZappaAbilitySetup> m_Setup;
    Engine::AssetReference m_LightningStrikeReference;
    Engine::Ref<LightningStrike> m_LightningStrike;
};

}  // namespace Kelvo
