#pragma once
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class ExplosiveSpider;
class KelvoPool;
class PlayerController;

/// Sends one small robot spider into the enemy crowd, where it blows up with the hero's element.
class SpiderBotAbility : public AbstractAbilityOf<SpiderBotAbilitySetup> {
public:
    static void Describe(Engine::Type<SpiderBotAbility>& type) {
        type.Name("Kelvo::SpiderBotAbility").Base<AbstractAbility>();
    }
    static constexpr const char* kPoolName = "spiderBot";
    void Construct(Engine::Ref<KelvoPool> pool) { m_Pool = std::move(pool); }

    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    /// Rents a spider, faces it along the defended place and drops it; none when the pool gives none.
    Engine::Ref<ExplosiveSpider> SpawnSpider();
    float spiderDamage() const { return m_Damage; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Task<> SpawnWithDelay(Engine::Routine hands);

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_PlayerController;
    float m_Damage = 0;
    bool m_Loaded = false;
};

}  // namespace Kelvo
