#pragma once
#include <string>

#include "game/liveops/offers/kinds/HeroOffer.h"

namespace Kelvo {
class HeroManager;
namespace Alliances {
class AlliancePowerFightManager;
}
}  // namespace Kelvo

namespace Kelvo::Offers {

/// A pack of the locked hero that the trigger it fired by names. Without that trigger it has no hero, is for nothing
/// and wears the plain colours.
class TriggeredHeroPackOffer : public HeroOffer {
public:
    struct Sources {
        Engine::Ref<HeroManager> heroes;
        Engine::Ref<Alliances::AlliancePowerFightManager> powerFight;
    };

    Engine::Color backgroundStripeColor() const override { return HeroStripeColor(m_HasTrigger); }
    Engine::Color sunburstColor() const override { return HeroSunburstColor(m_HasTrigger); }

protected:
    TriggeredHeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                           Engine::Ref<OffersManager> offersManager, Sources sources);

    /// The trigger was found: the pack is of the hero it names.
    void TakeHero(const std::string& heroId);
    bool hasTrigger() const { return m_HasTrigger; }
    /// The hero is still locked and fits the alliance's power fight.
    bool LockedHeroFitsPowerFight() const;

private:
    Sources m_Sources;
    bool m_HasTrigger = false;
};

}  // namespace Kelvo::Offers
