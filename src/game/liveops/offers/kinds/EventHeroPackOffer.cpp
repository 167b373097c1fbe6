#include "game/liveops/offers/kinds/EventHeroPackOffer.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo::Offers {

EventHeroPackOffer::EventHeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                                       Engine::Ref<OffersManager> offersManager, Sources sources)
    : HeroOffer(offer, std::move(rewards), std::move(offersManager)), m_Sources(std::move(sources)) {
    const auto trigger = FirstTrigger<EventHeroTrigger::TriggerData>(*offer, EventHeroTrigger::kId, "Event hero pack");
    if (!trigger) return;
    m_HasTrigger = true;
    if (m_Sources.heroes) SetHero(m_Sources.heroes->FindHero(trigger->heroId));
}

Faction EventHeroPackOffer::faction() const { return m_HasTrigger && hero() ? hero()->faction() : Faction::None; }

bool EventHeroPackOffer::IsForMission(const IMission* mission) const {
    return m_HasTrigger && EventHeroTrigger::LockedHeroFitsMission(hero().get(), mission);
}

bool EventHeroPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return m_HasTrigger && EventHeroTrigger::LockedHeroFitsVersus(hero().get(), weaponType);
}

bool EventHeroPackOffer::IsForPowerFight() const {
    return m_HasTrigger && hero() && hero()->isLockedHero() && FitsPowerFight(*hero(), m_Sources.powerFight.get());
}

}  // namespace Kelvo::Offers
