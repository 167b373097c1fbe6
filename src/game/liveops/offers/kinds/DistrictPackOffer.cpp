/*
 * Ties a pack to the campaign district named by its district-unlocked trigger, totals the cards it
 * gives and tells whether it matches a given district. The constructor settles world, district,
 * difficulty and card counts once; the title and the match read the stored values afterwards.
 */
#include "game/liveops/offers/kinds/DistrictPackOffer.h"

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"

namespace Kelvo::Offers {

// `offer` is copied into the base rather than moved, because the body still reads its triggers and
// id.
DistrictPackOffer::DistrictPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                                     Engine::Ref<OffersManager> offersManager,
                                     Engine::Ref<CampaignManager> campaignManager)
    : Offer(offer, std::move(rewards), std::move(offersManager)), m_CampaignManager(std::move(campaignManager)) {
    const auto& triggers = offer->triggers();
    const auto trigger =
        std::ranges::find(triggers, std::string(DistrictUnlockedOfferTrigger::kId), &OfferTriggerInfo::id);
    // Without the trigger the member defaults stand, so the pack matches world 1, district 1 at
    // Normal difficulty.
    if (trigger == triggers.end()) {
        Engine::Log::Error("Offers District pack {} is missing trigger!!", offer->id());
    } else {
        const auto district = DistrictUnlockedOfferTrigger::Parse(*trigger);
        m_World = district.world;
        m_District = district.district;
        m_Difficulty = district.difficulty;
    }
    CountCards();
}

void DistrictPackOffer::CountCards() {
    for (const auto& reward : rewards()) {
        // Rewards of other types are skipped. Amounts are summed, not rewards: two hero card
        // rewards of 10 and 5 count as 15.
        const auto card = reward.As<GameRewardCard>();
        if (!card) continue;
        (card->isHeroCard() ? m_HeroCards : m_ItemCards) += card->amount();
    }
}

std::string DistrictPackOffer::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
    // Without the campaign's looks the bare world number, such as "3", takes the place of the
    // name.
    const std::string world = looks ? localization.Localize(looks->GetLocalization(m_World)) : std::to_string(m_World);
    return localization.LocalizeFormat(offerName(), {world, Tarnwick::Core::NumberFormatting::Format(m_District)});
}

bool DistrictPackOffer::IsForDistrict(const CampaignDistrict& district, Difficulty difficulty) const {
    return district.world == m_World && district.district == m_District && difficulty == m_Difficulty;
}

}  // namespace Kelvo::Offers
