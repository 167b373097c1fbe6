/*
 * Copies the data of the pack's hero trigger and lets it judge missions and versus line-ups for
 * the hero it names.
 */
#include "game/liveops/offers/kinds/HeroPackOffer.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo::Offers {

HeroPackOffer::HeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                             Engine::Ref<OffersManager> offersManager, Sources sources)
    : TriggeredHeroPackOffer(offer, std::move(rewards), std::move(offersManager), std::move(sources)) {
    const auto trigger = FirstTrigger<HeroOfferTrigger::TriggerData>(*offer, HeroOfferTrigger::kId, "Hero pack");
    // Leaving here keeps `m_Trigger` in its default state and takes no hero.
    if (!trigger) return;
    m_Trigger = *trigger;
    TakeHero(m_Trigger.heroId);
}

bool HeroPackOffer::IsForMission(const IMission* mission) const {
    return hasTrigger() && m_Trigger.IsForMission(hero().get(), mission);
}

bool HeroPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return hasTrigger() && m_Trigger.IsForMultiplayer(hero().get(), weaponType);
}

// The location must be exactly "All"; a trigger with any other location keeps the pack out of the
// power fight.
bool HeroPackOffer::IsForPowerFight() const { return m_Trigger.location == "All" && LockedHeroFitsPowerFight(); }

}  // namespace Kelvo::Offers
