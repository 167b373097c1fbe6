/*
 * Builds a hero's four items around one shared view and later answers power questions by walking
 * back through them. No table from hero to power is kept: the path runs from the hero to its
 * ascension item, to the view that owns it, to the power. Power can therefore be asked only after
 * the hero has stored the items that CreateItems returned.
 */
#include "game/model/items/HeroItemsFactory.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/HeroItemView.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/ArmorManager.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponsManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"

namespace Kelvo {

KELVO_REGISTER(HeroItemsFactory);

void HeroItemsFactory::Construct(Engine::Ref<WeaponsManager> weapons, Engine::Ref<ArmorManager> armors,
                                 Engine::Ref<AbilityManager> abilities, Engine::Ref<AscensionManager> ascension,
                                 Engine::Ref<HeroManager> heroManager,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_Weapons = std::move(weapons);
    m_Armors = std::move(armors);
    m_Abilities = std::move(abilities);
    m_Ascension = std::move(ascension);
    // Copied into a weak reference, so the factory does not keep the hero manager alive.
    m_HeroManager = heroManager;
    m_ConfigurationsModule = std::move(configurationsModule);
    m_ServerModule = std::move(serverModule);
}

HeroItems HeroItemsFactory::CreateItems(Hero& hero) {
    // The lock keeps the manager alive until the items are made.
    const auto manager = m_HeroManager.Lock();
    if (!manager) Engine::ThrowNullReference("the hero manager");
    // The local reference holds the view during the build; after the return the items alone keep
    // it.
    auto view = Engine::New<HeroItemView>(hero, m_ConfigurationsModule->GetConfig<HeroTierConfig>("HeroTierConfig"),
                                          m_ConfigurationsModule->GetConfig<HeroLevelConfig>("HeroLevelConfig"),
                                          manager->data(), m_ServerModule);
    const HeroesConfigRow& row = hero.config();
    HeroItems items;
    items.weapon = m_Weapons->GetWeapon(row.weaponId(), *view);
    // Grades are worked out from the item's table, so this follows its creation. With an empty
    // cache, Item grades every level as Iron.
    items.weapon->CacheGrades();
    items.armor = m_Armors->GetArmor(row.armorId(), *view);
    items.armor->CacheGrades();
    items.ability = m_Abilities->GetAbility(row.abilityId(), *view);
    items.ability->CacheGrades();
    items.ascension = m_Ascension->CreateAscensionItem(*view);
    return items;
}

// The reference belongs to the view, so it is valid only while something, normally the hero's
// items, keeps that view.
HeroPower& HeroItemsFactory::PowerOf(const Hero& hero) { return hero.ascension().owner().power(); }

// The maximum is computed anew on each call before it is read; the other questions read the power
// as it stands.
int32_t HeroItemsFactory::MaxTotalPower(Hero& hero) {
    HeroPower& power = PowerOf(hero);
    power.ComputeMaxTotalPower();
    return power.maxTotalPower();
}

int32_t HeroItemsFactory::TotalPower(Hero& hero) { return PowerOf(hero).totalPower(); }

float HeroItemsFactory::PowerCoef(Hero& hero) { return PowerOf(hero).powerCoef(); }

float HeroItemsFactory::BasePower(Hero& hero) { return static_cast<float>(PowerOf(hero).basePower()); }

float HeroItemsFactory::BaseDps(Hero& hero) { return static_cast<float>(PowerOf(hero).baseDps()); }

}  // namespace Kelvo
