#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {
class CampaignManager;
class GameRewardParsing;
class KelvoIAPManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

class Offer;
class OffersManager;
class StoreOffer;

/// Wraps each running store offer in the kind its record's type names.
// TODO(offers): the hero, upgraded hero, event, faction month, starter, event token and first-purchase kinds; until
// then those types are plain packs of rewards.
class OffersFactory : public Engine::Object {
public:
    OffersFactory(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<KelvoIAPManager> iapManager,
                  Engine::Ref<CampaignManager> campaignManager = {});

    Engine::Ref<Offer> Create(const Engine::Ref<StoreOffer>& offer, const Engine::Ref<OffersManager>& manager) const;

    static bool IsStarterPack(const std::string& type) { return type == "StarterPackOffer"; }
    static bool IsHeroPack(const std::string& type) {
        return type == "HeroPackOffer" || type == "EventHeroPackOffer" || type == "UpgradedHeroPackOffer" ||
               type == "UpgradedEventHeroPackOffer";
    }

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<KelvoIAPManager> m_IapManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
};

}  // namespace Kelvo::Offers
