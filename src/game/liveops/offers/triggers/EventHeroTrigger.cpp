/*
 * Turns a claim of live event tiers into an entry in the hero offer tournament. The constructor
 * subscribes to claims and looks up the hero, at once or as soon as the heroes are created. A
 * matching claim only enters the trigger; the offer itself is attempted in
 * ExecuteAsWinnerOfTournament. Whether the hero is locked is tested on each claim, since it can
 * change after the lookup.
 */
#include "game/liveops/offers/triggers/EventHeroTrigger.h"

#include "engine/core/Log.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

EventHeroTrigger::TriggerData EventHeroTrigger::TriggerData::Parse(const OfferTriggerInfo& info) {
    const Engine::Json json = JsonParameter(info);
    return TriggerData{TextMember(json, "eventId"), TextMember(json, "heroId"), IntMember(json, "tier")};
}

// The score is fixed here: a minimum level of 10 gives 111, while a hero offer of that level with
// a full share of 1.0 scores 110.
EventHeroTrigger::EventHeroTrigger(Collaborators collaborators, Engine::Ref<PlayerDetailManager> playerDetail,
                                   const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info),
      m_Collaborators(std::move(collaborators)),
      m_Data(TriggerData::Parse(info)),
      m_Score(info.minPlayerLevel + kScoreOverHeroOffers) {
    if (m_Collaborators.events) m_Collaborators.events->TiersClaimed.Add(this, &EventHeroTrigger::OnTiersClaimed);
    const auto& heroes = m_Collaborators.heroes;
    if (!heroes) return;
    if (heroes->heroesAreCreated())
        ResolveHero();
    else
        heroes->HeroesCreated.Add(this, &EventHeroTrigger::ResolveHero);
}

EventHeroTrigger::~EventHeroTrigger() { Dispose(); }

void EventHeroTrigger::Dispose() {
    // Nothing here withdraws an entry already in the tournament, so this flag makes a later win do
    // nothing.
    m_IsDisposed = true;
    if (m_Collaborators.events) m_Collaborators.events->TiersClaimed.RemoveAll(this);
    if (m_Collaborators.heroes) m_Collaborators.heroes->HeroesCreated.RemoveAll(this);
}

void EventHeroTrigger::ResolveHero() {
    // Ends the subscription, so the lookup runs once; called straight from the constructor, there
    // is none to end yet.
    m_Collaborators.heroes->HeroesCreated.RemoveAll(this);
    m_Hero = m_Collaborators.heroes->FindHero(m_Data.heroId);
}

bool EventHeroTrigger::LockedHeroFitsMission(const Hero* hero, const IMission* mission) {
    if (!hero || !hero->isLockedHero()) return false;
    // Without a mission, being locked is enough.
    return !mission || Offers::HeroOffer::FitsMission(*hero, *mission);
}

bool EventHeroTrigger::LockedHeroFitsVersus(const Hero* hero, WeaponType weaponType) {
    return hero && hero->isLockedHero() && Offers::HeroOffer::FitsVersus(*hero, weaponType);
}

void EventHeroTrigger::OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent> event, int32_t lowest, int32_t highest) {
    // A fired trigger competes no more: it would win again and again over the others of its hero.
    if (didTrigger() || !IsReady() || !event || event->eventId() != m_Data.eventId) return;
    if (!m_Hero || !m_Hero->isLockedHero() || !m_Collaborators.tournament) return;
    // Both ends count: for tier 5, a claim of 3 to 5 enters, one of 6 to 8 does not.
    if (lowest > m_Data.tier || m_Data.tier > highest) return;
    ShowAfter("Kelvo::RewardDialog");
    m_Collaborators.tournament->AddTrigger(Engine::Weak<Engine::Object>(this), this);
}

void EventHeroTrigger::ExecuteAsWinnerOfTournament() {
    if (m_IsDisposed) return;
    const bool fired = TryExecute();
    Engine::Log::Info("Offers {} event hero pack for {}", fired ? "Triggered" : "Failed to trigger", m_Data.heroId);
}

}  // namespace Kelvo
