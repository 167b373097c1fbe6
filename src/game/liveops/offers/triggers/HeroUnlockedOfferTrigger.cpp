/*
 * Fires an offer for one hero by two paths: a look at the roster, made in the constructor or once
 * the heroes are created, and the unlock event for later changes. Both end in TryExecute, which
 * raises Triggered at most once, so an overlap of the two does no harm.
 */
#include "game/liveops/offers/triggers/HeroUnlockedOfferTrigger.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

HeroUnlockedOfferTrigger::HeroUnlockedOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                   Engine::Ref<HeroManager> heroes,
                                                   Engine::Ref<PlayerDetailManager> playerDetail,
                                                   const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Heroes(std::move(heroes)), m_HeroId(info.param1) {
    if (!m_Heroes) return;
    // For a hero already unlocked this fires inside the constructor, before anyone can listen to
    // Triggered, so the maker has to read didTrigger() afterwards.
    if (m_Heroes->heroesAreCreated())
        CheckRoster();
    else
        m_Heroes->HeroesCreated.Add(this, &HeroUnlockedOfferTrigger::CheckRoster);
}

HeroUnlockedOfferTrigger::~HeroUnlockedOfferTrigger() { Dispose(); }

void HeroUnlockedOfferTrigger::Dispose() {
    EventOfferTrigger::Dispose();
    if (m_Heroes) m_Heroes->HeroesCreated.RemoveAll(this);
}

void HeroUnlockedOfferTrigger::CheckRoster() {
    // One look is enough, since later unlocks arrive through OnEvent. When the constructor calls
    // directly, nothing is subscribed yet and nothing is removed.
    m_Heroes->HeroesCreated.RemoveAll(this);
    const auto hero = m_Heroes->FindHero(m_HeroId);
    if (hero && !hero->isLockedHero()) TryExecute();
}

void HeroUnlockedOfferTrigger::OnEvent(const Engine::Ref<HeroUnlockedEvent>& event) {
    if (event->hero() && event->hero()->heroId() == m_HeroId) TryExecute();
}

}  // namespace Kelvo
