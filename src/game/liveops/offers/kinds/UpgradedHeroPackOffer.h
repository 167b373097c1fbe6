#pragma once
#include "game/liveops/offers/kinds/HeroPackOffer.h"

namespace Kelvo::Offers {

/// The pack of a locked hero with more of its cards, ranked above the plain hero pack; unlocking the hero ends it.
class UpgradedHeroPackOffer : public HeroPackOffer {
public:
    static constexpr const char* kType = "UpgradedHeroPackOffer";
    using HeroPackOffer::HeroPackOffer;
    int32_t priority() const override { return 3; }
    /// Either of its two products may carry the sticker.
    bool showNoAdsBanner() const override { return offer()->showNoAdsSticker() || offer()->showNoAdsSticker2(); }
};

}  // namespace Kelvo::Offers
