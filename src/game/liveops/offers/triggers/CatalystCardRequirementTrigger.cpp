/*
 * Turns a find-catalyst event into an offer attempt when the missing catalyst matches the
 * configured tier and element. The parameter is parsed once, at construction; each event then goes
 * from its hero to the ascension item, to the card that item needs, and is dropped at the first
 * step that yields nothing.
 */
#include "game/liveops/offers/triggers/CatalystCardRequirementTrigger.h"

#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ascension/AscensionGui.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo {

CatalystCardRequirementTrigger::TriggerData CatalystCardRequirementTrigger::TriggerData::Parse(
    const OfferTriggerInfo& info) {
    const Engine::Json json = JsonParameter(info);
    return TriggerData{IntMember(json, "tier"), ConfigParsing::GetDamageType(TextMember(json, "element"), false)};
}

CatalystCardRequirementTrigger::CatalystCardRequirementTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                               Engine::Ref<PlayerDetailManager> playerDetail,
                                                               const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Data(TriggerData::Parse(info)) {}

Engine::Ref<CatalystCard> CatalystCardRequirementTrigger::CatalystLacking(const IItemHero& hero) {
    const auto& ascension = hero.ascension();
    // Only a shortage of cards counts; an ascension in any other state yields no catalyst.
    if (!ascension || AscensionGui::GetAscensionState(hero, {}) != AscensionGui::AscensionState::NotEnoughCards)
        return {};
    const Engine::Ref<Card> card = ascension->cardForUpgrade();
    // The card needed may be of another kind, and then the cast gives an empty reference and the
    // trigger stays quiet.
    return card ? card.As<CatalystCard>() : Engine::Ref<CatalystCard>();
}

void CatalystCardRequirementTrigger::OnEvent(const Engine::Ref<FindCatalystEvent>& event) {
    const auto& hero = event ? event->hero() : nullptr;
    const auto& ascension = hero ? hero->items().ascension : nullptr;
    const auto catalyst = ascension ? CatalystLacking(ascension->owner()) : nullptr;
    // Tier and element must both match exactly: a trigger set to tier 2 ignores a missing tier 3
    // catalyst of the same element.
    if (!catalyst || catalyst->tier() != m_Data.tier || catalyst->element() != m_Data.element) return;
    ShowAfter("Kelvo::FindCatalystCardDialog");
    TryExecute();
}

}  // namespace Kelvo
