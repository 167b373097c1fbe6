/*
 * Adapts a roster hero to the interface that items and power are written against, so they need not
 * know the hero's own class. Ownership runs one way: items hold the view, the view holds the
 * power, and the hero is only observed. The config tables are handed over once, at construction.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/items/IItemHero.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class Hero;
class HeroesData;

/// A roster hero as its items and power read it. It observes the hero without keeping it, and owns the hero's
/// power; the items keep it as long as they live.
class HeroItemView : public Engine::Object, public IItemHero {
public:
    // Create it with Engine::New: an item turns the reference it is given into a counted one.
    HeroItemView(Hero& hero, Engine::Ref<HeroTierConfig> tierConfig, Engine::Ref<HeroLevelConfig> levelConfig,
                 Engine::Ref<HeroesData> records, Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    const std::string& heroId() const override;
    ElementType damageType() const override;
    int32_t tier() const override;
    int32_t startTier() const override;
    int32_t maxTier() const override;
    int32_t armorUnlockTier() const override;
    int32_t abilityUnlockTier() const override;
    int32_t level() const override;
    int32_t maxLevel() const override;
    // The raw count from the record; Item clamps it to the rows of its table.
    int32_t SlotBoughtIndex(const std::string& slotId) const override;
    int32_t currentCards() const override;
    const Engine::Ref<HeroTierConfig>& tierConfig() const override { return m_TierConfig; }
    const Engine::Ref<HeroLevelConfig>& levelConfig() const override { return m_LevelConfig; }
    int32_t storedPower() const override;
    void ReportPower(int32_t power, int32_t oldPower) override;
    bool hasPassiveSkill() const override;
    bool isPassiveSkillLocked() const override;
    float passiveSkillPower() const override;
    float passiveSkillBasePower() const override;
    float passiveSkillMaxPower() const override;
    float passiveSkillDps() const override;
    int32_t PassiveSkillPowerFor(int32_t level, float coefficient) const override;
    Engine::Ref<IWeaponItem> weaponItem() const override;
    Engine::Ref<IArmorItem> armorItem() const override;
    Engine::Ref<IAbilityItem> abilityItem() const override;
    Engine::Ref<AscensionItem> ascension() const override;
    // Set in the constructor and not replaced afterwards, so the reference holds as long as the
    // view does.
    HeroPower& power() const override { return *m_Power; }

private:
    Hero& hero() const;

    // Weak because the hero holds its items and they hold this view; a counted reference back
    // would close a cycle and none of them would be freed.
    Engine::Weak<Hero> m_Hero;
    Engine::Ref<HeroTierConfig> m_TierConfig;
    Engine::Ref<HeroLevelConfig> m_LevelConfig;
    Engine::Ref<HeroesData> m_Records;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    // Keep this member last. Members are initialised in declaration order, and the power is built
    // from the view itself, so the others must be ready by then.
    Engine::Ref<HeroPower> m_Power;
};

}  // namespace Kelvo
