#pragma once
#include <cstdint>

#include "game/liveops/offers/kinds/TriggeredHeroPackOffer.h"
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"

namespace Kelvo::Offers {

/// The pack of a locked hero, fired by its hero trigger when a mission wants such a leader: the mission dialog
/// offers it rather than opening it, and another hero pack of the same hero ends it.
class HeroPackOffer : public TriggeredHeroPackOffer {
public:
    static constexpr const char* kType = "HeroPackOffer";
    /// The hero is the one its hero trigger names; none, logged, without one.
    HeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                  Engine::Ref<OffersManager> offersManager, Sources sources);

    bool canBeExpiredByOtherOfferTriggering() const override { return true; }
    int32_t priority() const override { return 1; }
    bool showDialogUponTriggering() const override { return false; }
    bool IsForMission(const IMission* mission) const override;
    bool IsForMultiplayer(WeaponType weaponType) const override;
    bool IsForPowerFight() const override;

private:
    HeroOfferTrigger::TriggerData m_Trigger;
};

}  // namespace Kelvo::Offers
