#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {
class GameRewardParsing;
class KelvoIAPManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

class Offer;
class OffersManager;
class StoreOffer;

/// Wraps each running store offer in the kind its record's type names.
// TODO(offers): the hero, upgraded hero, event, faction month, starter, district, event token and first-purchase
// kinds; until then every type is a plain pack of rewards.
class OffersFactory : public Engine::Object {
public:
    OffersFactory(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<KelvoIAPManager> iapManager);

    Engine::Ref<Offer> Create(const Engine::Ref<StoreOffer>& offer, const Engine::Ref<OffersManager>& manager) const;

    static bool IsStarterPack(const std::string& type) { return type == "StarterPackOffer"; }
    static bool IsHeroPack(const std::string& type) {
        return type == "HeroPackOffer" || type == "EventHeroPackOffer" || type == "UpgradedHeroPackOffer" ||
               type == "UpgradedEventHeroPackOffer";
    }

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<KelvoIAPManager> m_IapManager;
};

}  // namespace Kelvo::Offers
