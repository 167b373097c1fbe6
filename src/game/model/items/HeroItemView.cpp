/*
 * Answers the questions of a hero's items and power by passing them to the live hero, and writes a
 * newly computed power back to the hero's record and the server. Reads go through hero(), so they
 * throw once the hero has gone; the two config tables are the exception, held from construction.
 * Bought upgrades are the other special case: they come from the hero records, looked up by hero
 * id.
 */
#include "game/model/items/HeroItemView.h"

#include "framework/server/module/ServerModule.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

// One HeroPower is made per view. Items that share the view therefore share its coefficients and
// base values too.
HeroItemView::HeroItemView(Hero& hero, Engine::Ref<HeroTierConfig> tierConfig, Engine::Ref<HeroLevelConfig> levelConfig,
                           Engine::Ref<HeroesData> records, Engine::Ref<Tarnwick::Core::ServerModule> serverModule)
    : m_Hero(&hero),
      m_TierConfig(std::move(tierConfig)),
      m_LevelConfig(std::move(levelConfig)),
      m_Records(std::move(records)),
      m_ServerModule(std::move(serverModule)),
      m_Power(Engine::New<HeroPower>(*this)) {}

// The returned reference does not keep the hero alive, so use it within the call and do not store
// it.
Hero& HeroItemView::hero() const {
    Hero* owner = m_Hero.get();
    if (!owner) Engine::ThrowNullReference("the hero of an item view");
    return *owner;
}

const std::string& HeroItemView::heroId() const { return hero().heroId(); }
ElementType HeroItemView::damageType() const { return hero().damageType(); }
int32_t HeroItemView::tier() const { return hero().tier(); }
int32_t HeroItemView::startTier() const { return hero().startTier(); }
int32_t HeroItemView::maxTier() const { return hero().maxTier(); }
int32_t HeroItemView::armorUnlockTier() const { return hero().armorUnlockTier(); }
int32_t HeroItemView::abilityUnlockTier() const { return hero().abilityUnlockTier(); }
int32_t HeroItemView::level() const { return hero().level(); }
int32_t HeroItemView::maxLevel() const { return hero().maxLevel(); }
int32_t HeroItemView::currentCards() const { return hero().currentCards(); }

// Looks the slot up without adding it. With only slot "0" stored at 3, the answer is 3 for "0" and
// 0 for "4". The value is not limited to the item's table here.
int32_t HeroItemView::SlotBoughtIndex(const std::string& slotId) const {
    const auto& slots = m_Records->GetHeroData(hero().heroId()).slots;
    const auto slot = slots.find(slotId);
    return slot != slots.end() ? slot->second : 0;
}

int32_t HeroItemView::storedPower() const { return hero().serverHeroPower(); }

// The record is written before the command is buffered. The old power has to come from the caller,
// because the record has already been given the new one when the command is built.
void HeroItemView::ReportPower(int32_t power, int32_t oldPower) {
    m_Records->SetNewPower(hero().heroId(), power);
    m_ServerModule->BufferAction(Engine::New<CacheHeroPowerCommand>(hero().heroId(), power, oldPower));
}

bool HeroItemView::hasPassiveSkill() const { return hero().hasPassiveSkill(); }
bool HeroItemView::isPassiveSkillLocked() const { return hero().isPassiveSkillLocked(); }
// These values are passed on without asking whether the skill exists or is locked; that check is
// left to the caller.
float HeroItemView::passiveSkillPower() const { return hero().passiveSkill().power(); }
float HeroItemView::passiveSkillBasePower() const { return hero().passiveSkill().basePower(); }
float HeroItemView::passiveSkillMaxPower() const { return hero().passiveSkill().maxPower(); }
float HeroItemView::passiveSkillDps() const { return static_cast<float>(hero().passiveSkill().dps()); }

int32_t HeroItemView::PassiveSkillPowerFor(int32_t level, float coefficient) const {
    return hero().passiveSkill().GetPowerFor(level, coefficient);
}

// The items are read from the hero, not kept here. While the factory is still building them, these
// accessors cannot see the new ones; they appear once the hero has stored the finished set.
Engine::Ref<IWeaponItem> HeroItemView::weaponItem() const { return hero().items().weapon; }
Engine::Ref<IArmorItem> HeroItemView::armorItem() const { return hero().items().armor; }
Engine::Ref<IAbilityItem> HeroItemView::abilityItem() const { return hero().items().ability; }
Engine::Ref<AscensionItem> HeroItemView::ascension() const { return hero().items().ascension; }

}  // namespace Kelvo
