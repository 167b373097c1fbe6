/*
 * Reports gift openings and claims from two server actions heard on the bus. An opening takes two
 * paths: OnAlienGiftOpened fills m_Parameters and sends its own event, while
 * OnAlienEventRewardsGained publishes a rewards payload back to the bus. A claim is published too,
 * as a general session payload, and leaves m_Parameters untouched.
 */
#include "game/analytics/features/AlienGiftAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/AlienGiftActions.h"

namespace Kelvo {

AlienGiftAnalytics::AlienGiftAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                       Engine::Ref<PlayerManager> playerManager)
    : AnalyticsBase(analyticsManager), m_EventAggregator(events), m_PlayerManager(std::move(playerManager)) {
    // Both actions are heard once the server has accepted them.
    Hear<OpenAlienGiftAction>(events, [this](const OpenAlienGiftAction& action) {
        // Both opening handlers read the gift's rewards through this pointer, so an action without
        // a gift is dropped here.
        if (action.isSuccess() && action.alienGift) OnAlienGiftOpened(action);
    });
    Hear<OpenAlienGiftAction>(events, [this](const OpenAlienGiftAction& action) {
        if (action.isSuccess() && action.alienGift) OnAlienEventRewardsGained(action);
    });
    Hear<ClaimAlienGiftAction>(events, [this](const ClaimAlienGiftAction& action) {
        if (action.isSuccess()) OnGiftClaimed(action);
    });
}

void AlienGiftAnalytics::OnAlienGiftOpened(const OpenAlienGiftAction& action) {
    m_EventName = "alien_gift_open";
    // The parameters outlive an event, so the rewards of the previous gift would otherwise go out
    // with this one.
    m_Parameters.Clear();
    const auto& reply = action.serverResult();
    // A missing reply still gives an event, with kind and price present but blank.
    m_Parameters.Set("kind", reply ? reply->type : std::string());
    m_Parameters.Set("price", reply ? reply->price : std::string());
    FillParametersWithRewards(AnalyticsEventFormating::GetRewardsFormattedData(action.alienGift->rewards));
    ReportEvent();
}

void AlienGiftAnalytics::OnAlienEventRewardsGained(const OpenAlienGiftAction& action) {
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "alien_gift", AnalyticsEventFormating::GetRewardsFormattedData(action.alienGift->rewards)));
}

void AlienGiftAnalytics::OnGiftClaimed(const ClaimAlienGiftAction& action) {
    // A claim without a gift, or with a blank id, is still counted, under the literal text "null".
    const std::string giftId = action.gift && !action.gift->giftId.empty() ? action.gift->giftId : "null";
    // The payload names its own target site, independent of what useForSites() returns for this
    // class.
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "alien_gift_popularity",
        AnalyticPairs{
            {"player_level", AnalyticsPlayerLevel(m_PlayerManager)}, {"alien_gift_id", giftId}, {"claimed", true}},
        AnalyticSites::Vantor));
}

}  // namespace Kelvo
