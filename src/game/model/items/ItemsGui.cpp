/*
 * Works out what an item slot shows. GetItemState reduces hero, item and wallet to one state,
 * which ScreenButtonName turns into a label id, while the sprite helpers work from a flag or a
 * progress value passed to them. Nothing is kept between calls except the constant label table.
 */
#include "game/model/items/ItemsGui.h"

#include "game/model/data/core/WalletData.h"
#include "game/model/items/IItem.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

const std::map<ItemsGui::ItemState, std::string> ItemsGui::screenButtonNames{
    {ItemState::Locked, "ID_SlotButtonDetails"},        {ItemState::NotEnoughCards, "ID_SlotButtonDetails"},
    {ItemState::NotEnoughSoft, "ID_SlotButtonDetails"}, {ItemState::Upgrade, "ID_SlotButtonUpgrade"},
    {ItemState::Max, "ID_SlotButtonDetails"},
};

// at() throws std::out_of_range for a state without an entry, so a new state needs a row in the
// table.
const std::string& ItemsGui::ScreenButtonName(ItemState state) { return screenButtonNames.at(state); }

int32_t ItemsGui::GetUnlockTier(const IItemHero& hero, const IItem& item) {
    if (dynamic_cast<const IArmorItem*>(&item)) return hero.armorUnlockTier();
    if (dynamic_cast<const IAbilityItem*>(&item)) return hero.abilityUnlockTier();
    return -1;
}

ItemsGui::ItemState ItemsGui::GetItemState(const IItemHero& hero, const IItem& item,
                                           const Engine::Ref<WalletData>& wallet) {
    // The first match wins, so the order sets the priority: a maxed item is Max whatever its tier,
    // and a hero of tier 2 facing unlock tier 3 gets Locked even with enough cards.
    if (item.isMaxLevel()) return ItemState::Max;
    if (hero.tier() < GetUnlockTier(hero, item)) return ItemState::Locked;
    // An exact match suffices: 10 cards at a price of 10 go on to the wallet check.
    if (item.currentCards() < item.cardPrice()) return ItemState::NotEnoughCards;
    if (!wallet) return ItemState::Upgrade;
    return wallet->HasEnoughCurrency(CurrencyType::Soft, item.softPrice()) ? ItemState::Upgrade
                                                                           : ItemState::NotEnoughSoft;
}

std::string ItemsGui::GetButtonBackgroundSprite(bool isUpgradeable) {
    return isUpgradeable ? "kelvo-menu-survivor-detail-ability-button-upgrade"
                         : "kelvo-menu-survivor-detail-ability-button";
}

std::string ItemsGui::GetArrowSprite(float progress) {
    return progress >= 1 ? "kelvo-menu-survivor-detail-ability-upgrade-arrow-green"
                         : "kelvo-menu-survivor-detail-ability-upgrade-arrow";
}

std::string ItemsGui::GetProgressBarSprite(float progress) {
    return progress >= 1 ? "kelvo-menu-survivor-detail-cardlevelup-fill-green"
                         : "kelvo-menu-survivor-detail-cardlevelup-fill-blue";
}

}  // namespace Kelvo
