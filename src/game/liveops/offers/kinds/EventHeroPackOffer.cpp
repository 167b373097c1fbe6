/*
 * Gives a hero pack the hero named by its event trigger, and answers where it can be offered by
 * passing that hero to the trigger's own locked-hero checks.
 */
#include "game/liveops/offers/kinds/EventHeroPackOffer.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo::Offers {

EventHeroPackOffer::EventHeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                                       Engine::Ref<OffersManager> offersManager, Sources sources)
    : TriggeredHeroPackOffer(offer, std::move(rewards), std::move(offersManager), std::move(sources)) {
    // The base received a copy of `offer`, so it can still be read here; when no trigger can be
    // read, no hero is taken.
    const auto trigger = FirstTrigger<EventHeroTrigger::TriggerData>(*offer, EventHeroTrigger::kId, "Event hero pack");
    if (trigger) TakeHero(trigger->heroId);
}

// The hero may be null even with a trigger, so both are tested before it is dereferenced.
Faction EventHeroPackOffer::faction() const { return hasTrigger() && hero() ? hero()->faction() : Faction::None; }

bool EventHeroPackOffer::IsForMission(const IMission* mission) const {
    return hasTrigger() && EventHeroTrigger::LockedHeroFitsMission(hero().get(), mission);
}

bool EventHeroPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return hasTrigger() && EventHeroTrigger::LockedHeroFitsVersus(hero().get(), weaponType);
}

bool EventHeroPackOffer::IsForPowerFight() const { return LockedHeroFitsPowerFight(); }

}  // namespace Kelvo::Offers
