/*
 * Follows changes of the card inventory and tries the offer when the trigger's card climbs to its
 * target. The inventory's event holds a plain pointer to the trigger, so Dispose, which the
 * destructor also runs, has to remove it.
 */
#include "game/liveops/offers/triggers/HeroCardsCollectedOfferTrigger.h"

#include "framework/core/formatting/NumberTools.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"

namespace Kelvo {

HeroCardsCollectedOfferTrigger::HeroCardsCollectedOfferTrigger(Engine::Ref<CardInventory> inventory,
                                                               Engine::Ref<PlayerDetailManager> playerDetail,
                                                               const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info),
      m_Inventory(std::move(inventory)),
      m_CardId(info.param1),
      m_Target(info.param2 ? Tarnwick::Core::NumberTools::ConvertToInt(*info.param2) : 0) {
    if (m_Inventory && m_Inventory->data())
        m_Inventory->data()->CardsChanged.Add(this, &HeroCardsCollectedOfferTrigger::OnCardsChanged);
}

HeroCardsCollectedOfferTrigger::~HeroCardsCollectedOfferTrigger() { Dispose(); }

void HeroCardsCollectedOfferTrigger::Dispose() {
    if (m_Inventory && m_Inventory->data()) m_Inventory->data()->CardsChanged.RemoveAll(this);
}

void HeroCardsCollectedOfferTrigger::OnCardsChanged(const Engine::Ref<Card>& card, int32_t change) {
    if (!card || card->id() != m_CardId) return;
    // The count already includes the change. With a target of 50, a gain of 5 to 52 started at 47
    // and fires; a gain of 3 to 55 started at 52 and does not. A loss cannot fire, since the count
    // before it was higher still.
    const int64_t count = m_Inventory->data()->GetCardAmount(m_CardId);
    if (count >= m_Target && count - change < m_Target) TryExecute();
}

}  // namespace Kelvo
