/*
 * Subscribes to the tier claims of the live events manager and fires when a claimed run covers the
 * configured tier; the target is parsed before the subscription, which Dispose takes back.
 */
#include "game/liveops/offers/triggers/ReachedEventTierTrigger.h"

#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"

namespace Kelvo {

ReachedEventTierTrigger::TriggerData ReachedEventTierTrigger::TriggerData::Parse(const OfferTriggerInfo& info) {
    const Engine::Json json = JsonParameter(info);
    return TriggerData{TextMember(json, "eventId"), IntMember(json, "tier")};
}

ReachedEventTierTrigger::ReachedEventTierTrigger(Engine::Ref<RegularEvents::EventsManager> events,
                                                 Engine::Ref<PlayerDetailManager> playerDetail,
                                                 const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info), m_Events(std::move(events)), m_Data(TriggerData::Parse(info)) {
    if (m_Events) m_Events->TiersClaimed.Add(this, &ReachedEventTierTrigger::OnTiersClaimed);
}

ReachedEventTierTrigger::~ReachedEventTierTrigger() { Dispose(); }

// The handler is bound to a plain this, so the destructor comes here too; otherwise the manager
// could call a destroyed trigger.
void ReachedEventTierTrigger::Dispose() {
    if (m_Events) m_Events->TiersClaimed.RemoveAll(this);
}

void ReachedEventTierTrigger::OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent> event, int32_t lowest,
                                             int32_t highest) {
    // Both ends of the run count: a claim of tiers 2 to 4 reaches a trigger for tier 4, but not
    // one for tier 5.
    if (!IsReady() || !event || !m_Data.IsReachedBy(event->eventId(), lowest, highest)) return;
    ShowAfter("Kelvo::RewardDialog");
    TryExecute();
}

}  // namespace Kelvo
