/*
 * Derives a hero's evolution state through a chain of early returns, and sorts hero lists with a
 * comparator picked by the runtime type of the item in question.
 */
#include "game/model/presets/HeroGui.h"

#include <algorithm>

#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

HeroGui::HeroState HeroGui::GetHeroState(const Hero& hero, const WalletData* wallet) {
    // Comes before the lock and the costs, so a max-tier hero never reaches the next-tier
    // questions below.
    if (hero.isMaxTier()) return HeroState::Max;
    if (hero.isLockedHero()) return HeroState::Locked;
    if (hero.currentCards() < hero.cardsForNextTier()) return HeroState::NotEnoughCards;
    if (!wallet || wallet->softCurrency() >= hero.nextTierSoftCost()) return HeroState::Evolve;
    return HeroState::NotEnoughSoft;
}

// Strict less-than, as std::sort requires; heroes with equal needs end up in no guaranteed order.
bool HeroGui::WeaponSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->weaponCardNeeded() < b->weaponCardNeeded();
}

bool HeroGui::ArmorSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->armorCardNeeded() < b->armorCardNeeded();
}

bool HeroGui::AbilitySort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->abilityCardNeeded() < b->abilityCardNeeded();
}

bool HeroGui::AscensionSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->ascensionCardNeeded() < b->ascensionCardNeeded();
}

void HeroGui::SortListByCardNeed(std::vector<Engine::Ref<Hero>>& heroes, const IItem* item) {
    using Order = bool (*)(const Engine::Ref<Hero>&, const Engine::Ref<Hero>&);
    // Stays null for an item of no listed kind, and for a null item, since dynamic_cast turns null
    // into null; the sort is then skipped.
    Order order = nullptr;
    if (dynamic_cast<const IWeaponItem*>(item))
        order = WeaponSort;
    else if (dynamic_cast<const IArmorItem*>(item))
        order = ArmorSort;
    else if (dynamic_cast<const IAbilityItem*>(item))
        order = AbilitySort;
    else if (dynamic_cast<const AscensionItem*>(item))
        order = AscensionSort;
    if (order) std::sort(heroes.begin(), heroes.end(), order);
}

}  // namespace Kelvo
