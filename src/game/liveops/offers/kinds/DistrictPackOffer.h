#pragma once
#include <cstdint>

#include "game/liveops/offers/kinds/Offer.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Kelvo {
class CampaignDistrict;
class CampaignManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

/// A one-time pack of a campaign district, offered when the district opens: its name carries the district's world
/// and number, and the district's map shows its button.
class DistrictPackOffer : public Offer {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr const char* kType = "DistrictPackOffer";

    /// The district is the one of the offer's district trigger; world 1, district 1 without one.
    DistrictPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                      Engine::Ref<OffersManager> offersManager, Engine::Ref<CampaignManager> campaignManager);

    std::string Title(const Tarnwick::Core::LocalizationModule& localization) const override;
    bool isOneTimeOfferLabel() const override { return true; }
    bool IsForDistrict(const CampaignDistrict& district, Difficulty difficulty) const;
    int32_t world() const { return m_World; }
    int32_t district() const { return m_District; }
    Difficulty difficulty() const { return m_Difficulty; }
    int32_t heroCardCount() const { return m_HeroCards; }
    int32_t itemCardCount() const { return m_ItemCards; }

private:
    void CountCards();

    Engine::Ref<CampaignManager> m_CampaignManager;
    int32_t m_World = 1;
    int32_t m_District = 1;
    Difficulty m_Difficulty = Difficulty::Normal;
    int32_t m_HeroCards = 0;
    int32_t m_ItemCards = 0;
};

}  // namespace Kelvo::Offers
