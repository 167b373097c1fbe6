/*
 * Adds the end of a dark zone game to the dismissed-dialog case that the base class template
 * covers. A lost game leads to a look at the three team members of the current mission, and one
 * without stamina is enough to attempt the offer.
 */
#include "game/liveops/offers/triggers/DarkZoneMotivationTrigger.h"

#include "game/model/heroes/Hero.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"

namespace Kelvo {

DarkZoneMotivationTrigger::DarkZoneMotivationTrigger(Engine::Ref<Wallet> wallet,
                                                     Tarnwick::Core::EventAggregator* aggregator,
                                                     Engine::Ref<PlayerDetailManager> playerDetail,
                                                     const OfferTriggerInfo& info,
                                                     Engine::Ref<DarkZoneManager> darkZone)
    : StimPackMotivationTrigger(std::move(wallet), aggregator, std::move(playerDetail), info),
      m_DarkZone(std::move(darkZone)) {
    Listen<EndDarkZoneGameAction>([this](const Engine::Ref<EndDarkZoneGameAction>& end) {
        if (end) OnGameEnded(*end);
    });
}

void DarkZoneMotivationTrigger::OnGameEnded(const EndDarkZoneGameAction& end) {
    const auto mission = m_DarkZone ? m_DarkZone->currentDarkZone() : nullptr;
    // A win ends the check even if a hero is exhausted, and without a current mission there is no
    // team to look at.
    if (end.gameWon || !mission) return;
    for (const auto& hero : {mission->leader(), mission->wingMan1(), mission->wingMan2()})
        if (hero && hero->darkZoneStamina() <= 0) {
            ShowAfter("Kelvo::DarkZoneEndScreen");
            TryExecute();
            // Leaves after the first tired hero, so one game makes one attempt at most: with
            // stamina 4, 0 and 0 the second hero fires it and the third is not reached.
            return;
        }
}

}  // namespace Kelvo
