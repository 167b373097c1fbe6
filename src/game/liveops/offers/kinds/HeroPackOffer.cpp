#include "game/liveops/offers/kinds/HeroPackOffer.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo::Offers {

HeroPackOffer::HeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                             Engine::Ref<OffersManager> offersManager, Sources sources)
    : HeroOffer(offer, std::move(rewards), std::move(offersManager)), m_Sources(std::move(sources)) {
    const auto trigger = FirstTrigger<HeroOfferTrigger::TriggerData>(*offer, HeroOfferTrigger::kId, "Hero pack");
    if (!trigger) return;
    m_Trigger = *trigger;
    m_HasTrigger = true;
    if (m_Sources.heroes) SetHero(m_Sources.heroes->FindHero(m_Trigger.heroId));
}

bool HeroPackOffer::IsForMission(const IMission* mission) const {
    return m_HasTrigger && m_Trigger.IsForMission(hero().get(), mission);
}

bool HeroPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return m_HasTrigger && m_Trigger.IsForMultiplayer(hero().get(), weaponType);
}

bool HeroPackOffer::IsForPowerFight() const {
    return m_HasTrigger && hero() && m_Trigger.location == "All" && hero()->isLockedHero() &&
           FitsPowerFight(*hero(), m_Sources.powerFight.get());
}

}  // namespace Kelvo::Offers
