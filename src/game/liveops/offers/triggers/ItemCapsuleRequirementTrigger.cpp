/*
 * Turns an item upgrade into an offer for the capsules that the hero's items wait for. The event's
 * hero leads through its ascension item to the owner, whose four items are scanned for the highest
 * capsule grade. The trigger goes on to fire only when that grade equals the one parsed from its
 * parameter.
 */
#include "game/liveops/offers/triggers/ItemCapsuleRequirementTrigger.h"

#include <algorithm>

#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

ItemCapsuleRequirementTrigger::TriggerData ItemCapsuleRequirementTrigger::TriggerData::Parse(
    const OfferTriggerInfo& info) {
    const Engine::Json json = JsonParameter(info);
    return TriggerData{static_cast<Grade>(IntMember(json, "grade"))};
}

ItemCapsuleRequirementTrigger::ItemCapsuleRequirementTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                             Engine::Ref<PlayerDetailManager> playerDetail,
                                                             const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Data(TriggerData::Parse(info)) {}

std::optional<Grade> ItemCapsuleRequirementTrigger::HighestCapsuleNeeded(const IItemHero& hero) {
    const IItem* items[] = {hero.weaponItem().get(), hero.armorItem().get(), hero.abilityItem().get(),
                            hero.ascension().get()};
    std::optional<Grade> highest;
    for (const IItem* item : items) {
        if (!item || ItemsGui::GetItemState(hero, *item, {}) == ItemsGui::ItemState::Upgrade) continue;
        const Engine::Ref<Card> card = item->cardForUpgrade();
        // Both a missing card and a card that is no ItemCard leave this empty. Capsules are told
        // from other item cards only by the text "Capsule" in their id, so ids without it drop out
        // of the scan.
        const auto capsule = card ? card.As<ItemCard>() : Engine::Ref<ItemCard>();
        if (!capsule || capsule->id().find("Capsule") == std::string::npos) continue;
        // value_or seeds the maximum with the first capsule's own grade: for grade values 2, 4 and
        // 3 the result goes 2, 4, 4.
        highest = std::max(highest.value_or(capsule->grade()), capsule->grade());
    }
    return highest;
}

void ItemCapsuleRequirementTrigger::OnEvent(const Engine::Ref<HeroUpgradeItemEvent>& event) {
    const auto& hero = event ? event->hero() : nullptr;
    const auto& ascension = hero ? hero->items().ascension : nullptr;
    if (!ascension) return;
    // An empty result is unequal to every grade, Grade::None included, so a hero waiting for no
    // capsule stops here.
    if (HighestCapsuleNeeded(ascension->owner()) != m_Data.grade) return;
    ShowAfter("Kelvo::ItemDetailDialog");
    TryExecute();
}

}  // namespace Kelvo
