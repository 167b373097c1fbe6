/*
 * Holds the trigger state that a derived pack sets through TakeHero, which the colours and the
 * power fight check then depend on.
 */
#include "game/liveops/offers/kinds/TriggeredHeroPackOffer.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo::Offers {

TriggeredHeroPackOffer::TriggeredHeroPackOffer(Engine::Ref<StoreOffer> offer,
                                               std::vector<Engine::Ref<GameReward>> rewards,
                                               Engine::Ref<OffersManager> offersManager, Sources sources)
    : HeroOffer(std::move(offer), std::move(rewards), std::move(offersManager)), m_Sources(std::move(sources)) {}

void TriggeredHeroPackOffer::TakeHero(const std::string& heroId) {
    // Set before the lookup and whatever its result, so the pack can have a trigger and still no
    // hero. That is why LockedHeroFitsPowerFight tests both.
    m_HasTrigger = true;
    if (m_Sources.heroes) SetHero(m_Sources.heroes->FindHero(heroId));
}

bool TriggeredHeroPackOffer::LockedHeroFitsPowerFight() const {
    return m_HasTrigger && hero() && hero()->isLockedHero() && FitsPowerFight(*hero(), m_Sources.powerFight.get());
}

}  // namespace Kelvo::Offers
