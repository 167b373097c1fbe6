#pragma once
#include <cstdint>

#include "game/liveops/offers/kinds/TriggeredHeroPackOffer.h"
#include "game/liveops/offers/triggers/EventHeroTrigger.h"

namespace Kelvo::Offers {

/// The pack of a live event's locked hero, fired when the player claims the event's tiers past the trigger's: its
/// record shows the hero's faction, its dialog opens as it fires, and it outranks the plain hero packs for a
/// mission. Another pack of the same hero does not end it.
class EventHeroPackOffer : public TriggeredHeroPackOffer {
public:
    static constexpr const char* kType = "EventHeroPackOffer";
    /// The hero is the one its event hero trigger names; none, logged, without one.
    EventHeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                       Engine::Ref<OffersManager> offersManager, Sources sources);

    int32_t priority() const override { return 2; }
    bool showEventHeroInRecord() const override { return true; }
    /// The hero's faction; none without the trigger or the hero.
    Faction faction() const override;
    /// The hero is still locked and would lead the mission (any mission, or none).
    bool IsForMission(const IMission* mission) const override;
    bool IsForMultiplayer(WeaponType weaponType) const override;
    bool IsForPowerFight() const override;
};

/// The event hero's pack in two products, the hero at level 1 or already raised; ranked above the plain event hero
/// pack, and ended when the hero is unlocked.
class EventUpgradedHeroPackOffer : public EventHeroPackOffer {
public:
    static constexpr const char* kType = "UpgradedEventHeroPackOffer";
    using EventHeroPackOffer::EventHeroPackOffer;
    int32_t priority() const override { return 4; }
    /// Either of its two products may carry the sticker.
    bool showNoAdsBanner() const override { return offer()->showNoAdsSticker() || offer()->showNoAdsSticker2(); }
};

}  // namespace Kelvo::Offers
