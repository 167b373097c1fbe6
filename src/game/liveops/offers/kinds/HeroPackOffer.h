#pragma once
#include <cstdint>

#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"

namespace Kelvo {
class HeroManager;
namespace Alliances {
class AlliancePowerFightManager;
}
}  // namespace Kelvo

namespace Kelvo::Offers {

/// The pack of a locked hero, fired by its hero trigger when a mission wants such a leader: the mission dialog
/// offers it rather than opening it, and another hero pack of the same hero ends it.
class HeroPackOffer : public HeroOffer {
public:
    static constexpr const char* kType = "HeroPackOffer";
    struct Sources {
        Engine::Ref<HeroManager> heroes;
        Engine::Ref<Alliances::AlliancePowerFightManager> powerFight;
    };
    /// The hero is the one its hero trigger names; none, logged, without one.
    HeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                  Engine::Ref<OffersManager> offersManager, Sources sources);

    bool canBeExpiredByOtherOfferTriggering() const override { return true; }
    int32_t priority() const override { return 1; }
    bool showDialogUponTriggering() const override { return false; }
    Engine::Color backgroundStripeColor() const override { return HeroStripeColor(m_HasTrigger); }
    Engine::Color sunburstColor() const override { return HeroSunburstColor(m_HasTrigger); }
    bool IsForMission(const IMission* mission) const override;
    bool IsForMultiplayer(WeaponType weaponType) const override;
    bool IsForPowerFight() const override;

private:
    Sources m_Sources;
    HeroOfferTrigger::TriggerData m_Trigger;
    bool m_HasTrigger = false;
};

}  // namespace Kelvo::Offers
