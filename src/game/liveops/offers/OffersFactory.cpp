#include "game/liveops/offers/OffersFactory.h"

#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo::Offers {

OffersFactory::OffersFactory(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<KelvoIAPManager> iapManager,
                             Engine::Ref<CampaignManager> campaignManager)
    : m_RewardParsing(std::move(rewardParsing)),
      m_IapManager(std::move(iapManager)),
      m_CampaignManager(std::move(campaignManager)) {}

Engine::Ref<Offer> OffersFactory::Create(const Engine::Ref<StoreOffer>& offer,
                                         const Engine::Ref<OffersManager>& manager) const {
    std::vector<Engine::Ref<GameReward>> rewards;
    if (m_RewardParsing)
        for (const auto& record : offer->rewards())
            if (auto reward = m_RewardParsing->ConvertToGameReward(record)) rewards.push_back(reward);
    if (offer->record().type == DistrictPackOffer::kType)
        return Engine::New<DistrictPackOffer>(offer, std::move(rewards), m_IapManager, manager, m_CampaignManager);
    return Engine::New<Offer>(offer, std::move(rewards), m_IapManager, manager);
}

}  // namespace Kelvo::Offers
