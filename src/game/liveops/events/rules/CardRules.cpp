/*
 * Scores a liveops event for changes in the card inventory. EventRuleCards::Initialize hooks
 * OnCardsChanged to the inventory's data, and each change is put to the Counts of the concrete
 * rule; a card that counts earns the rule's points times the size of the change. Hero card rules
 * decide by the card's hero, the item card rule by a grade read from the first parameter. Dispose
 * unhooks the handler before the base cleans up.
 */
#include "game/liveops/events/rules/CardRules.h"

#include <cstdlib>
#include <exception>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleCards);
KELVO_REGISTER(EventRuleHeroCardContainBase);
KELVO_REGISTER(EventRuleHeroCard);
KELVO_REGISTER(EventRuleHeroCardClass);
KELVO_REGISTER(EventRuleHeroCardElement);
KELVO_REGISTER(EventRuleHeroCardFaction);
KELVO_REGISTER(EventRuleItemCardGrade);

void EventRuleCards::Construct(Engine::Optional<Engine::Ref<CardInventory>> cardInventory,
                               Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_CardInventory = std::move(cardInventory.value);
    m_HeroManager = std::move(heroManager.value);
}

void EventRuleCards::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    // The data object is kept so that Dispose removes the handler from the very object it was
    // added to. Without an inventory there is nothing to hook and the rule scores nothing.
    if (m_CardInventory) m_Cards = m_CardInventory->data();
    if (m_Cards) m_Cards->CardsChanged.Add(this, &EventRuleCards::OnCardsChanged);
}

void EventRuleCards::Dispose() {
    if (m_Cards) m_Cards->CardsChanged.Remove(this, &EventRuleCards::OnCardsChanged);
    EventRule::Dispose();
}

void EventRuleCards::OnCardsChanged(const Engine::Ref<Card>& card, int32_t change) {
    // At 5 points a card, a change of -3 earns 15. The change is widened before its absolute value
    // is taken, as the lowest int32_t has no positive 32-bit counterpart.
    if (card && Counts(*card)) AddPoints(Multiply(eventPoints(), std::llabs(static_cast<int64_t>(change))));
}

void EventRuleHeroCardContainBase::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleCards::Initialize(std::move(data), std::move(regularEvent));
    ReadFilter();
}

bool EventRuleHeroCardContainBase::Counts(const Card& card) const {
    // A card of a hero the roster does not have counts for nothing.
    const auto* heroCard = dynamic_cast<const HeroCard*>(&card);
    // The cast gives null for a card of another kind, which then fails the same null test as a
    // missing hero.
    const auto hero = heroCard ? heroCard->hero() : nullptr;
    return hero && IsCorrectHero(*hero);
}

void EventRuleItemCardGrade::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleCards::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleItemCardGrade";
    // Must follow the base call, which fills m_ParamX.
    m_Grade = ConfigParsing::GetGrade(m_ParamX, true);
}

bool EventRuleItemCardGrade::Counts(const Card& card) const {
    const auto* itemCard = dynamic_cast<const ItemCard*>(&card);
    return itemCard && itemCard->grade() == m_Grade;
}

std::vector<std::string> EventRuleItemCardGrade::textArguments() const {
    // A grade without a preset shows the parameter as it stands.
    std::string id = m_ParamX;
    try {
        // A null preset and a thrown exception end alike: id keeps the raw parameter, which is
        // then localized and highlighted.
        if (const auto preset = CardsGui::GetDefinition(m_Grade)) id = preset->localizationId;
    } catch (const std::exception&) {
    }
    return {EventHeroFilter::Highlight(localization() ? localization()->Localize(id) : id), m_ParamY};
}

}  // namespace Kelvo::RegularEvents
